/*
 * Walks an object in a straight line to its destination, one physics step at a time, without
 * planning a way round obstacles. Setting a destination raises a flag that lets the steps run, and
 * arriving clears it. A wall in the way leaves the flag set, so the agent keeps trying.
 */
#include "platform/world/NavAgent.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/CharacterMover.h"
#include "platform/world/Geometry.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
Vec3 overGround(Vec3 from, Vec3 to) { return {to.x - from.x, 0, to.z - from.z}; }
} // namespace

void NavAgent::setDestination(Vec3 destination) {
    destination_ = destination;
    hasDestination_ = true;
}

float NavAgent::remainingDistance() const {
    return hasDestination_ ? overGround(gameObject().position(), destination_).length() : 0.0f;
}

void NavAgent::physicsUpdate(float dt) {
    moving_ = false;
    if (!hasDestination_) return;
    GameObject& o = gameObject();
    Vec3 way = overGround(o.position(), destination_);
    float remaining = way.length();
    float stop = std::max(stoppingDistance, 0.0f);
    if (remaining <= stop + 1e-4f) {
        hasDestination_ = false;
        return;
    }
    // The check above leaves remaining greater than 0, so the division is defined.
    Vec3 direction = way / remaining;
    // Capped so it does not overshoot: with 0.15 left, a stop of 0.1, speed 3.5 and dt 0.02, it
    // walks 0.05 and not 0.07.
    float walked = std::min(std::max(speed, 0.0f) * dt, remaining - stop);
    o.setRotation(turnHeadingTowards(o.rotation(), direction, std::max(angularSpeed, 0.0f) * dt));
    Vec3 from = o.position();
    Vec3 position = from + slideAlongSolids(o, direction * walked);
    position.y = PhysicsWorld::of(scene()).walkHeight(position);
    o.setPosition(position);
    moving_ = overGround(from, position).length() > 1e-5f; // held against a wall it stands
    if (remainingDistance() <= stop + 1e-4f) hasDestination_ = false;
}

void NavAgent::onDisable() { moving_ = false; }

void NavAgent::copyUnlistedState(const Component& original, const std::function<Component*(Component*)>&) {
    // The flag is not a reflected field; copied here, it keeps a copy of an arrived agent
    // standing.
    hasDestination_ = static_cast<const NavAgent&>(original).hasDestination_;
}

void NavAgent::reflect(Reflect<NavAgent>& r) {
    WM_FIELD(r, speed);
    WM_FIELD(r, angularSpeed);
    WM_FIELD(r, stoppingDistance);
    WM_PROPERTY(r, destination, setDestination);
}

} // namespace wm
