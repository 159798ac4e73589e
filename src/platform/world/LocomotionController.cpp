/*
 * Steers a character from its listeners' input, by keys relative to its own heading or by stick
 * relative to the camera. Each physics step picks one input, turns the character, eases the speed
 * toward the wanted one and then moves it along its new heading. The steering methods turn at once
 * but only return a speed; changeSpeed and moveForward apply it. The turn-round and stick state
 * lasts from step to step while the same push goes on, and showGait passes the outcome to the
 * animator.
 */
#include "platform/world/LocomotionController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/CharacterMover.h"
#include "platform/world/Geometry.h"
#include "platform/world/InputListener.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/RigidBody.h"

namespace wm {

namespace {
// A vertical direction leaves no length, which cameraHeading tests for.
Vec3 flat(Vec3 v) { return Vec3{v.x, 0, v.z}.normalized(); }

bool carriedByBody(const GameObject& o) {
    auto* body = o.getComponent<RigidBody>();
    return body && body->enabled() && !body->isKinematic;
}
} // namespace

float LocomotionController::currentSpeed() const {
    // An index outside the table means standing still, so speedIndex may be set freely.
    if (speedIndex < 0 || static_cast<std::size_t>(speedIndex) >= speeds.size()) return 0.0f;
    return std::max(speeds[static_cast<std::size_t>(speedIndex)], 0.0f);
}

void LocomotionController::addListener(InputListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void LocomotionController::removeListener(const InputListener& listener) { std::erase(listeners_, &listener); }

void LocomotionController::physicsUpdate(float dt) {
    Steering steering = steeringInput();
    input_ = steering.input;
    turned_ = false;
    bool pushed = input_ != Vec2{};
    if (pushed) reportMissingSpeed();
    // A turn round lasts only while Down is held by keys; letting go forgets it, so the next press
    // starts a new one.
    if (!steering.fromKeys || input_.y >= 0) turnBackLeft_.reset();
    // The stick's reference heading is dropped when the push ends, so the next push takes the
    // camera's heading afresh.
    if (steering.fromKeys || !pushed) stickWay_.reset();
    float wanted = !pushed ? 0 : steering.fromKeys ? steerByKeys(input_, dt) : steerByStick(input_, dt);
    // A listener at rest lets the character slow down at the deceleration rate; with none
    // listening it stops within this step.
    if (steering.listened) changeSpeed(wanted, dt);
    else speed_ = 0; // nobody steers it: it stands, as when disabled
    if (speed_ > 0) moveForward(dt);
    moving_ = speed_ > 0 || turned_;
    showGait();
}

void LocomotionController::onDisable() {
    input_ = {};
    speed_ = 0;
    turned_ = moving_ = false;
    stickWay_.reset();
    turnBackLeft_.reset();
    // Runs after the reset, so the animator's movement parameters are cleared too.
    showGait();
}

LocomotionController::Steering LocomotionController::steeringInput() const {
    Steering steering;
    for (const InputListener* listener : listeners_) {
        if (!listener->listening()) continue;
        steering.listened = true;
        // The first listener with a non-zero input wins. One that listens without input only marks
        // the character as steered.
        if (Vec2 input = listener->input(); input != Vec2{}) return {input, listener->fromKeys(), true};
    }
    return steering;
}

float LocomotionController::steerByKeys(Vec2 keys, float dt) {
    float step = std::max(turnSpeed, 0.0f) * dt;
    bool back = keys.y < 0;
    // The turn starts only from a standstill. The exact comparison works because changeSpeed ends
    // on the wanted 0 itself. Left together with Down turns to the left, otherwise to the right.
    if (back && !turnBackLeft_ && speed_ == 0) turnBackLeft_ = keys.x < 0 ? -180.0f : 180.0f;
    // A remaining turn of 0 differs from none: the character has come round, and Down now drives
    // it forward. At 240 degrees per second and dt 0.02 a step is 4.8 degrees, so 180 take 38
    // steps, the last one shorter.
    if (turnBackLeft_ && *turnBackLeft_ != 0) { // turning round on the spot
        float turn = std::clamp(*turnBackLeft_, -step, step);
        turnBy(turn);
        *turnBackLeft_ = std::abs(*turnBackLeft_ - turn) < 1e-3f ? 0 : *turnBackLeft_ - turn;
        return 0;
    }
    turnBy(keys.x * step);
    if (back && !turnBackLeft_) return 0; // Down slows it to a stop first
    return currentSpeed() * std::min(1.0f, std::abs(keys.y));
}

float LocomotionController::steerByStick(Vec2 stick, float dt) {
    // The camera's heading is kept for the whole push. Read anew each step, it would change as the
    // camera swings behind the character, and a stick held sideways would lead it in circles.
    if (!stickWay_) stickWay_ = cameraHeading();
    float way = *stickWay_ + std::atan2(stick.x, stick.y) * kRadToDeg;
    float step = std::max(turnSpeed, 0.0f) * dt;
    // Takes the shorter way round, at most one step: from heading 10 toward 350 the difference is
    // -20, of which a step of 4.8 turns -4.8.
    turnBy(std::clamp(std::remainder(way - heading(), 360.0f), -step, step));
    return currentSpeed() * std::min(1.0f, stick.length());
}

float LocomotionController::cameraHeading() const {
    const Camera* camera = Camera::active(scene());
    if (!camera) return 0;
    const GameObject& eye = camera->gameObject();
    // A camera looking straight down steers by the top of its view.
    Vec3 view = flat(eye.forward());
    if (view.length() == 0) view = flat(eye.rotation().up());
    return view.length() > 0 ? headingOf(view) : 0;
}

float LocomotionController::heading() const { return headingOf(gameObject().forward()); }

void LocomotionController::turnBy(float degrees) {
    if (degrees == 0) return;
    turned_ = true;
    // The rotation is rebuilt from the heading alone, so any tilt is lost and the character stands
    // upright.
    gameObject().setRotation(Quat::axisAngle(Vec3::up(), heading() + degrees));
}

void LocomotionController::changeSpeed(float wanted, float dt) {
    float rate = wanted > speed_ ? acceleration : deceleration;
    // A rate of zero or less means no easing. Otherwise min and max stop at the wanted speed, so a
    // step cannot overshoot it.
    if (rate <= 0) speed_ = wanted;
    else if (wanted > speed_) speed_ = std::min(wanted, speed_ + rate * dt);
    else speed_ = std::max(wanted, speed_ - rate * dt);
}

void LocomotionController::moveForward(float dt) {
    GameObject& o = gameObject();
    const PhysicsWorld& physics = PhysicsWorld::of(scene());
    float deep = wadeDepth > 0 ? std::clamp(physics.waterDepth(o.position()) / wadeDepth, 0.0f, 1.0f) : 0.0f;
    // Speed falls evenly with depth down to the wadingSpeed share: with wadeDepth 1, water 0.5
    // deep and wadingSpeed 0.4, the factor is 1 - 0.6 * 0.5 = 0.7.
    float wading = 1 - (1 - std::clamp(wadingSpeed, 0.0f, 1.0f)) * deep;
    Vec3 step = slideAlongSolids(o, flat(o.forward()) * (speed_ * wading * dt));
    // The water check gets the step already bent along solids, since sliding can change where it
    // leads.
    Vec3 position = o.position() + keepOutOfDeepWater(o, step, std::max(wadeDepth, 0.0f));
    // A dynamic body keeps its own height; setting it here would work against gravity and jumps.
    if (!carriedByBody(o)) position.y = physics.walkHeight(position);
    o.setPosition(position);
}

void LocomotionController::showGait() {
    Animator* animator = gameObject().getComponentInChildren<Animator>();
    if (!animator) return;
    auto set = [&](const char* parameter, bool value) {
        if (animator->hasParameter(parameter)) animator->setBool(parameter, value);
    };
    set("Moving", moving_);
    int gait = speed_ > 0 ? speedIndex : 1; // turning on the spot steps at a walk
    // Writes every gait from index 1 on, so the previous one is switched off in the same pass.
    for (std::size_t i = 1; i < kGaitParameters.size(); ++i)
        set(kGaitParameters[i], moving_ && static_cast<int>(i) == gait);
}

void LocomotionController::reportMissingSpeed() {
    if (speedIndex >= 0 && static_cast<std::size_t>(speedIndex) < speeds.size()) return;
    // Logs a bad index once rather than at each step it is pushed.
    if (reportedIndex_ == speedIndex) return;
    reportedIndex_ = speedIndex;
    log("LocomotionController on " + gameObject().path() + ": no speed for index " + std::to_string(speedIndex) +
        " (speeds has " + std::to_string(speeds.size()) + " entries); it stands still");
}

void LocomotionController::reflect(Reflect<LocomotionController>& r) {
    WM_FIELD(r, speedIndex);
    WM_FIELD(r, speeds);
    WM_FIELD(r, turnSpeed);
    WM_FIELD(r, acceleration);
    WM_FIELD(r, deceleration);
    WM_FIELD(r, wadeDepth);
    WM_FIELD(r, wadingSpeed);
}

} // namespace wm
