#include "platform/world/Collider.h"

#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

void Collider::onEnable() { PhysicsWorld::of(scene()).attach(*this); }

void Collider::onDisable() { PhysicsWorld::of(scene()).detach(*this); }

// At the object's own origin it is the object's kept world position: the same sums as
// walking up the parents, done once for every reader.
Vec3 Collider::worldCenter() const {
    const GameObject& o = gameObject();
    return center == Vec3{} ? o.position() : o.transformPoint(center);
}

Vec3 aimPointOf(const GameObject& object) {
    const Collider* aimed = nullptr;
    // The first enabled collider is taken at once; after that only a solid one may replace a
    // trigger, so a solid, once found, stays.
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<const Collider*>(c.get()); collider && collider->enabled())
            if (!aimed || (aimed->isTrigger && !collider->isTrigger)) aimed = collider;
    return aimed ? aimed->worldBounds().center() : object.position();
}

Vec3 absolute(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

void Collider::reflect(Reflect<Collider>& r) {
    WM_FIELD(r, isTrigger);
    WM_FIELD(r, center);
}

} // namespace wm
