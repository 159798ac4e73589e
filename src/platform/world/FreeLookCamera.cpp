/*
 * Places an orbiting camera in one pass per frame, in lateUpdate. Mouse input changes the angles
 * first, then followHeadingOf may ease the horizontal one toward the target's heading, and only
 * then is the orbit rotation built from both. roomBehind shortens the way back from the pivot to
 * what solids leave free, and aboveTheGround lifts the result over ground and water. The hold
 * time, the swing flag, the last target position and the current distance carry over between
 * frames until onDisable clears them.
 */
#include "platform/world/FreeLookCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/Collider.h"
#include "platform/world/Geometry.h"
#include "platform/world/InputAxes.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/Mount.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/Water.h"

namespace wm {

namespace {
// Slower than this over the ground, a target stands still (units per second).
constexpr float kMovingSpeed = 0.5f;
// Within this many degrees of the target's heading, the camera is behind it.
constexpr float kBehind = 0.05f;
// Smoothing time of the way back out after a solid collider stopped blocking the view.
constexpr float kOutTime = 0.3f;

// The share of the way that smoothing with time constant `time` covers in `dt`.
float easing(float dt, float time) { return time > 0 ? 1 - std::exp(-dt / time) : 1.0f; }

const GameObject& rootOf(const GameObject& object) {
    const GameObject* o = &object;
    while (o->parent()) o = o->parent();
    return *o;
}

// Steered: the controller of the target's character moves or turns it.
bool steered(const GameObject& target) {
    // The nearest controller up the parents decides, even when it reports no movement; controllers
    // further up are not asked.
    for (const GameObject* o = &target; o; o = o->parent())
        if (auto* controller = o->getComponent<LocomotionController>()) return controller->isMoving();
    return false;
}
} // namespace

void FreeLookCamera::lateUpdate() {
    GameObject* target = follow ? follow : lookAt;
    if (!target) return;
    const InputAxes& axes = InputAxes::of(scene());
    float dt = clock().deltaTime();
    float mouseX = axes.read("Mouse X"), mouseY = axes.read("Mouse Y");
    horizontalAngle += mouseX * horizontalSpeed * dt;
    verticalAngle -= mouseY * verticalSpeed * dt;
    // std::clamp needs its lower bound not above its upper one, so with crossed limits both bounds
    // become minVerticalAngle.
    verticalAngle = std::clamp(verticalAngle, minVerticalAngle, std::max(minVerticalAngle, maxVerticalAngle));
    // Mouse motion restarts the full delay, and a frame without it counts down. This comes before
    // followHeadingOf, which reads the hold in the same frame.
    if (std::abs(mouseX) > InputAxes::kDeadZone || std::abs(mouseY) > InputAxes::kDeadZone) orbitHold_ = followDelay;
    else orbitHold_ = std::max(0.0f, orbitHold_ - dt);
    followHeadingOf(*target, dt);

    Vec3 lift{0, height, 0};
    Quat orbit = Quat::fromEuler({verticalAngle, horizontalAngle, 0});
    Vec3 pivot = target->position() + lift;
    Vec3 back = -orbit.forward();
    float wanted = std::max(distance, 0.0f);
    // The minimum distance overrides what the solids leave, but is itself capped at the wanted
    // distance. With distance 6 and minDistance 1.5, a free way of 0.7 becomes 1.5; with distance
    // 1 it stays at 1.
    float room = std::max(roomBehind(*target, pivot, back, wanted), std::min(std::max(minDistance, 0.0f), wanted));
    // Moving in happens at once, so that a solid does not hide the view while the camera eases;
    // moving out is smoothed. From 3.7 toward 6 with dt 0.1, the share is 1 - exp(-0.1 / 0.3),
    // about 0.28, which gives about 4.35.
    if (!distanceNow_ || room < *distanceNow_) distanceNow_ = room;
    else *distanceNow_ += (room - *distanceNow_) * easing(dt, kOutTime);
    Vec3 eye = aboveTheGround(pivot + back * *distanceNow_, pivot.y);
    GameObject& self = gameObject();
    self.setPosition(eye);
    self.setRotation(orbit);
    lookPoint_ = (lookAt ? lookAt : target)->position() + lift;
    // The orbit rotation faces the pivot. Once the eye was raised, or when lookAt differs from
    // follow, the look point lies in another direction, so the camera is turned again.
    self.lookAt(*lookPoint_);
}

bool FreeLookCamera::isOfTarget(const GameObject& object) const {
    const GameObject* target = follow ? follow : lookAt;
    if (!target) return false;
    const GameObject& character = rootOf(*target);
    const GameObject& root = rootOf(object);
    if (&root == &character) return true;
    // A rider has a root of its own, so the link goes through the Mount on that root to the
    // character its horse belongs to.
    const Mount* mount = root.getComponent<Mount>();
    return mount && mount->mounted() && mount->horse && &rootOf(mount->horse->gameObject()) == &character;
}

// The angles stay. With no stored distance, the next frame takes the free room at once instead of
// easing out from an old value.
void FreeLookCamera::onDisable() {
    lastTarget_.reset();
    distanceNow_.reset();
    lookPoint_.reset();
    orbitHold_ = 0;
    swinging_ = false;
}

void FreeLookCamera::followHeadingOf(const GameObject& target, float dt) {
    Vec3 at = target.position();
    // Height is left out, so rising or falling alone starts no swing. The limit grows with the
    // frame time: at dt 0.02 the target must cover more than 0.01 units.
    bool moved = lastTarget_ && Vec3{at.x - lastTarget_->x, 0, at.z - lastTarget_->z}.length() > kMovingSpeed * dt;
    // Stored before the early returns, so that the next frame compares with this one even while
    // following is off or held.
    lastTarget_ = at;
    if (orbitHold_ > 0) swinging_ = false;
    else if (moved || steered(target)) swinging_ = true;
    if (!followHeading || !swinging_ || dt <= 0) return;
    Vec3 facing = target.forward();
    if (Vec3{facing.x, 0, facing.z}.length() < 1e-4f) return;
    // The remainder gives the shorter way round, within -180 to 180 degrees: heading 350 with the
    // camera at 10 gives -20, not 340.
    float behind = std::remainder(headingOf(facing) - horizontalAngle, 360.0f);
    horizontalAngle += behind * easing(dt, followTime);
    if (std::abs(behind) < kBehind) swinging_ = false;
}

Vec3 FreeLookCamera::aboveTheGround(Vec3 eye, float from) const {
    const PhysicsWorld& physics = PhysicsWorld::of(scene());
    float ground = physics.groundHeight(eye.x, eye.z, from);
    // Water is looked up at the ground point, so the eye clears the surface and not just the bed
    // below it.
    if (const Water* water = physics.waterAt({eye.x, ground, eye.z})) ground = std::max(ground, water->surface());
    return {eye.x, std::max(eye.y, ground + std::max(clearance, 0.0f)), eye.z};
}

float FreeLookCamera::roomBehind(const GameObject& target, Vec3 pivot, Vec3 back, float wanted) const {
    Vec3 end = pivot + back * wanted;
    Vec3 margin = Vec3::one() * std::max(clearance, 0.0f);
    // The way can run toward either end of an axis, so the corners are sorted. The margin also
    // takes in solids just beyond the far end.
    Aabb way{Vec3{std::min(pivot.x, end.x), std::min(pivot.y, end.y), std::min(pivot.z, end.z)} - margin,
             Vec3{std::max(pivot.x, end.x), std::max(pivot.y, end.y), std::max(pivot.z, end.z)} + margin};
    float room = wanted;
    for (const SolidShape& solid : PhysicsWorld::of(scene()).solidsNear(way, &target)) {
        if (isOfTarget(solid.collider->gameObject())) continue;
        // A solid behind the wanted place can still be too close: with 6 wanted and clearance 0.3,
        // a hit at 6.2 leaves 5.9. rayEntry gives nothing for a shape the pivot is inside, so such
        // a shape does not shorten the way.
        if (auto hit = rayEntry(solid.shape, pivot, back); hit && *hit < room + clearance)
            room = std::min(room, std::max(*hit - std::max(clearance, 0.0f), 0.0f));
    }
    return room;
}

void FreeLookCamera::reflect(Reflect<FreeLookCamera>& r) {
    WM_FIELD(r, follow);
    WM_FIELD(r, lookAt);
    WM_FIELD(r, horizontalAngle);
    WM_FIELD(r, verticalAngle);
    WM_FIELD(r, distance);
    WM_FIELD(r, height);
    WM_FIELD(r, horizontalSpeed);
    WM_FIELD(r, verticalSpeed);
    WM_FIELD(r, minVerticalAngle);
    WM_FIELD(r, maxVerticalAngle);
    WM_FIELD(r, followHeading);
    WM_FIELD(r, followTime);
    WM_FIELD(r, followDelay);
    WM_FIELD(r, clearance);
    WM_FIELD(r, minDistance);
}

} // namespace wm
