#pragma once

#include <optional>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Orbit camera: keeps its object at `distance` from the follow target (`height` above its
// position), at the horizontal angle `horizontalAngle` (degrees, 0 looks along +z, 90
// along +x) and the vertical angle (degrees above the horizon, clamped to the limits),
// looking at the look-at target (the follow target when it has none). "Mouse X" and
// "Mouse Y" turn it at the speeds per second, in game time. Without a target it stays.
//
// With `followHeading`, it swings back behind the follow target once the target moves
// over the ground or its character's locomotion controller turns it, and goes on until
// it is behind, even when the target stops: the horizontal angle eases toward the
// target's heading with the smoothing time `followTime` (about 95 % of the way after
// three of them). An orbit by the mouse axes stops the swing and holds it off for
// `followDelay` seconds. (The controller never steers by where the camera looks now, so
// the two cannot chase each other round.)
//
// It keeps out of solid colliders: when one lies between the point it orbits and where
// it would be, it moves in to `clearance` in front of the first one, and back out
// smoothly once the way is clear, but never nearer than `minDistance` (the near plane
// never cuts the character); the renderer fades whatever still stands between it and
// the point it looks at. It stays `clearance` above the ground and above water. The colliders of the
// follow target's character and of a rider mounted on it do not count.
class FreeLookCamera : public Component {
public:
    WM_COMPONENT(FreeLookCamera);

    GameObject* follow = nullptr;
    GameObject* lookAt = nullptr;
    float horizontalAngle = 0.0f;
    float verticalAngle = 15.0f; // degrees above the horizon
    float distance = 6.0f;
    float height = 1.5f;            // look-at point above the target
    float horizontalSpeed = 180.0f; // degrees per second per unit of "Mouse X"
    float verticalSpeed = 60.0f;
    float minVerticalAngle = -10.0f;
    float maxVerticalAngle = 70.0f;
    bool followHeading = false;
    float followTime = 0.3f;  // seconds
    float followDelay = 1.0f; // seconds after the last orbit input
    float clearance = 0.3f;   // units kept in front of a solid collider and above the ground
    float minDistance = 1.5f; // units from the point it orbits, whatever stands between

    // Orbits by the mouse axes, follows the target's heading and places the camera, once
    // everything has moved.
    void lateUpdate() override;
    // The next frame starts the follow and the distance afresh.
    void onDisable() override;

    // The point it looked at in its last frame; none before its first or without a target.
    [[nodiscard]] std::optional<Vec3> lookPoint() const { return lookPoint_; }
    // True for an object of the character it follows, or of a rider mounted on it: what
    // it looks at, never what stands in the way.
    [[nodiscard]] bool isOfTarget(const GameObject& object) const;

    static void reflect(Reflect<FreeLookCamera>& r);

private:
    // Eases the horizontal angle toward the heading of a target that moved since the last frame.
    void followHeadingOf(const GameObject& target, float dt);
    // `eye` raised to `clearance` above the ground under it (the highest at or below
    // `from`) and above water there.
    [[nodiscard]] Vec3 aboveTheGround(Vec3 eye, float from) const;
    // How far behind `pivot` along `back` the camera may sit, up to `wanted`.
    [[nodiscard]] float roomBehind(const GameObject& target, Vec3 pivot, Vec3 back, float wanted) const;

    std::optional<Vec3> lastTarget_; // where the target stood at the last frame
    std::optional<float> distanceNow_;
    std::optional<Vec3> lookPoint_;
    float orbitHold_ = 0;   // seconds before the follow may resume
    bool swinging_ = false; // on its way back behind the target
};

} // namespace wm
