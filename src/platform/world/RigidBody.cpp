/*
 * Moves dynamic bodies one physics step at a time. Forces gathered since the last step change the
 * velocity together with gravity, drag then damps it, and the moved bounds are held against the
 * support height from PhysicsWorld. A body that lands is lifted onto its support, loses its
 * vertical velocity and is slowed by friction.
 */
#include "platform/world/RigidBody.h"

#include <algorithm>
#include <utility>

#include "platform/Format.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/Collider.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
// How far a resting body may sink into what holds it before it counts as fallen past it.
constexpr float kContactSlop = 0.05f;

// The body's extent: its first enabled solid collider, else its position as a point.
Aabb bodyBounds(const GameObject& object) {
    for (auto& c : object.components())
        if (auto* collider = dynamic_cast<const Collider*>(c.get());
            collider && collider->enabled() && !collider->isTrigger)
            return collider->worldBounds();
    return {object.position(), object.position()};
}
} // namespace

float RigidBody::effectiveMass() const { return mass > 0 ? mass : 1.0f; }

void RigidBody::awake() {
    if (mass <= 0)
        log("RigidBody on " + gameObject().path() + ": mass " + formatGeneral(mass) + " is not above 0; 1 is used");
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    if (mode == ForceMode::Impulse) velocity += force / effectiveMass();
    else pendingForce_ += force;
}

void RigidBody::physicsUpdate(float dt) {
    // Emptied before the kinematic check, so a force gathered while dynamic is dropped, not saved
    // up, if the body has turned kinematic.
    Vec3 force = std::exchange(pendingForce_, Vec3{});
    if (isKinematic) {
        resting_ = false;
        return;
    }
    Vec3 gravity = useGravity ? Vec3{0, PhysicsWorld::kGravity, 0} : Vec3{};
    velocity += (force / effectiveMass() + gravity) * dt;
    // Dividing keeps the factor above 0 for any step length, so drag cannot reverse the motion:
    // drag 2 over 0.5 s halves the velocity.
    velocity *= 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
    move(dt);
}

void RigidBody::move(float dt) {
    GameObject& o = gameObject();
    Aabb before = bodyBounds(o);
    Vec3 step = velocity * dt;
    Aabb after{before.min + step, before.max + step};
    float support = PhysicsWorld::of(scene()).supportHeight(after, before.min.y + kContactSlop, o);
    Vec3 position = o.position() + step;
    // A rising body is never resting, so an upward impulse can lift it off while its bottom still
    // touches the support.
    resting_ = velocity.y <= 0 && after.min.y <= support;
    if (resting_) {
        position.y += support - after.min.y;
        velocity.y = 0;
        slowSliding(dt);
    }
    o.setPosition(position);
}

void RigidBody::slowSliding(float dt) {
    Vec3 sliding{velocity.x, 0, velocity.z};
    float speed = sliding.length();
    if (speed == 0) return;
    // Stops at 0 so that friction cannot push the body backwards; a speed of 2 losing 0.5 scales x
    // and z by 0.75, which keeps the direction.
    float slower = std::max(0.0f, speed - std::max(friction, 0.0f) * -PhysicsWorld::kGravity * dt);
    velocity.x *= slower / speed;
    velocity.z *= slower / speed;
}

void RigidBody::reflect(Reflect<RigidBody>& r) {
    WM_FIELD(r, isKinematic);
    WM_FIELD(r, useGravity);
    WM_FIELD(r, mass);
    WM_FIELD(r, drag);
    WM_FIELD(r, friction);
    WM_FIELD(r, velocity);
}

} // namespace wm
