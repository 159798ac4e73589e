#include "platform/world/Collider.h"

#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

void Collider::onEnable() { PhysicsWorld::of(scene()).attach(*this); }

void Collider::onDisable() { PhysicsWorld::of(scene()).detach(*this); }

Vec3 aimPointOf(const GameObject& object) {
    const Collider* aimed = nullptr;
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
