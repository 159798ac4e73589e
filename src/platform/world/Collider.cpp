#include "platform/world/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
Vec3 absolute(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
} // namespace

void Collider::onEnable() { scene().physics().attach(*this); }

void Collider::onDisable() { scene().physics().detach(*this); }

Shape BoxCollider::worldShape() const {
    const GameObject& o = gameObject();
    return OrientedBox{o.transformPoint(center), o.rotation(), absolute(size.scaled(o.lossyScale())) * 0.5f};
}

Shape SphereCollider::worldShape() const {
    const GameObject& o = gameObject();
    Vec3 s = absolute(o.lossyScale());
    Vec3 c = o.transformPoint(center);
    return Capsule{c, c, std::abs(radius) * std::max({s.x, s.y, s.z})};
}

Shape CapsuleCollider::worldShape() const {
    const GameObject& o = gameObject();
    Vec3 s = absolute(o.lossyScale());
    float r = std::abs(radius) * std::max(s.x, s.z);
    float length = std::max(std::abs(height) * s.y, 2 * r);
    Vec3 halfSegment = o.rotation().up() * (length / 2 - r);
    Vec3 c = o.transformPoint(center);
    return Capsule{c - halfSegment, c + halfSegment, r};
}

} // namespace wm
