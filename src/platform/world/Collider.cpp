#include "platform/world/Collider.h"

#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

void Collider::onEnable() { scene().physics().attach(*this); }

void Collider::onDisable() { scene().physics().detach(*this); }

Vec3 absolute(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

void Collider::reflect(Reflect<Collider>& r) {
    WM_FIELD(r, isTrigger);
    WM_FIELD(r, center);
}

} // namespace wm
