/*
 * Turns radius, height and centre into a world-space segment with a radius, using the object's
 * current scale and rotation.
 */
#include "platform/world/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

Shape CapsuleCollider::worldShape() const {
    const GameObject& o = gameObject();
    Vec3 s = absolute(o.lossyScale());
    float r = std::abs(radius) * std::max(s.x, s.z);
    // Never shorter than two radii: radius 0.5 with height 0.6 gives length 1, a zero-length
    // segment, so a ball.
    float length = std::max(std::abs(height) * s.y, 2 * r);
    Vec3 halfSegment = o.rotation().up() * (length / 2 - r);
    Vec3 c = worldCenter();
    return Capsule{c - halfSegment, c + halfSegment, r};
}

void CapsuleCollider::reflect(Reflect<CapsuleCollider>& r) {
    r.base<Collider>();
    WM_FIELD(r, radius);
    WM_FIELD(r, height);
}

} // namespace wm
