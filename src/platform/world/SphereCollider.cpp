/*
 * Describes a sphere as a capsule whose two ends coincide; radius 0.5 under scale (1, 3, 2) gives
 * 1.5, and negative radii or scales count as positive.
 */
#include "platform/world/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

Shape SphereCollider::worldShape() const {
    const GameObject& o = gameObject();
    Vec3 s = absolute(o.lossyScale());
    Vec3 c = worldCenter();
    return Capsule{c, c, std::abs(radius) * std::max({s.x, s.y, s.z})};
}

void SphereCollider::reflect(Reflect<SphereCollider>& r) {
    r.base<Collider>();
    WM_FIELD(r, radius);
}

} // namespace wm
