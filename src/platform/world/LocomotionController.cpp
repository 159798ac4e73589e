#include "platform/world/LocomotionController.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/CharacterMover.h"
#include "platform/world/Geometry.h"
#include "platform/world/InputAxes.h"
#include "platform/world/InputListener.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/RigidBody.h"

namespace wm {

namespace {
Vec3 flat(Vec3 v) { return Vec3{v.x, 0, v.z}.normalized(); }

bool carriedByBody(const GameObject& o) {
    auto* body = o.getComponent<RigidBody>();
    return body && body->enabled() && !body->isKinematic;
}
} // namespace

float LocomotionController::currentSpeed() const {
    if (speedIndex < 0 || static_cast<std::size_t>(speedIndex) >= speeds.size()) return 0.0f;
    return std::max(speeds[static_cast<std::size_t>(speedIndex)], 0.0f);
}

void LocomotionController::addListener(InputListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void LocomotionController::removeListener(const InputListener& listener) { std::erase(listeners_, &listener); }

void LocomotionController::physicsUpdate(float dt) {
    input_ = steeringInput();
    float amount = std::min(1.0f, input_.length());
    moving_ = amount > InputAxes::kDeadZone && currentSpeed() > 0;
    if (amount > InputAxes::kDeadZone) reportMissingSpeed();
    if (moving_) moveAlong(worldDirection(input_), amount, dt);
    showGait(moving_);
}

void LocomotionController::onDisable() {
    input_ = {};
    moving_ = false;
    showGait(false);
}

Vec2 LocomotionController::steeringInput() const {
    for (const InputListener* listener : listeners_)
        if (Vec2 input = listener->input(); input != Vec2{}) return input;
    return {};
}

Vec3 LocomotionController::worldDirection(Vec2 input) const {
    Vec3 forward = Vec3::forward();
    if (const Camera* camera = Camera::active(scene())) {
        const GameObject& eye = camera->gameObject();
        // A camera looking straight down steers by the top of its view.
        Vec3 view = flat(eye.forward());
        forward = view.length() > 0 ? view : flat(eye.rotation().up());
        if (forward.length() == 0) forward = Vec3::forward();
    }
    Vec3 right{forward.z, 0, -forward.x};
    return (right * input.x + forward * input.y).normalized();
}

void LocomotionController::moveAlong(Vec3 direction, float amount, float dt) {
    GameObject& o = gameObject();
    o.setRotation(turnHeadingTowards(o.rotation(), direction, std::max(turnSpeed, 0.0f) * dt));
    Vec3 position = o.position() + slideAlongSolids(o, flat(o.forward()) * (currentSpeed() * amount * dt));
    if (!carriedByBody(o)) position.y = PhysicsWorld::of(scene()).walkHeight(position);
    o.setPosition(position);
}

void LocomotionController::showGait(bool moving) {
    Animator* animator = gameObject().getComponentInChildren<Animator>();
    if (!animator) return;
    auto set = [&](const char* parameter, bool value) {
        if (animator->hasParameter(parameter)) animator->setBool(parameter, value);
    };
    set("Moving", moving);
    for (std::size_t i = 1; i < kGaitParameters.size(); ++i)
        set(kGaitParameters[i], moving && static_cast<int>(i) == speedIndex);
}

void LocomotionController::reportMissingSpeed() {
    if (speedIndex >= 0 && static_cast<std::size_t>(speedIndex) < speeds.size()) return;
    if (reportedIndex_ == speedIndex) return;
    reportedIndex_ = speedIndex;
    log("LocomotionController on " + gameObject().path() + ": no speed for index " + std::to_string(speedIndex) +
        " (speeds has " + std::to_string(speeds.size()) + " entries); it stands still");
}

void LocomotionController::reflect(Reflect<LocomotionController>& r) {
    WM_FIELD(r, speedIndex);
    WM_FIELD(r, speeds);
    WM_FIELD(r, turnSpeed);
}

} // namespace wm
