#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Orbit camera: keeps its object at `distance` from the follow target (`height` above its
// position), at the horizontal angle `horizontalAngle` (degrees, 0 looks along +z, 90
// along +x) and the vertical angle (degrees above the horizon, clamped to the limits),
// looking at the look-at target (the follow target when it has none). "Mouse X" and
// "Mouse Y" turn it at the speeds per second, in game time. Without a target it stays.
class FreeLookCamera : public Component {
public:
    static constexpr const char* TypeName = "FreeLookCamera";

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

    // Called every frame after sequences while shown and enabled (everything has moved):
    // orbits by the mouse axes and places the camera.
    void lateUpdate() override;

    static void reflect(Reflect<FreeLookCamera>& r);
};

} // namespace wm
