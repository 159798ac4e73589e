#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

// A free camera steered by the input axes, as a photo mode flies it: "Mouse X" turns it
// about the vertical axis and "Mouse Y" tilts it, `rSpeed` degrees per unit of axis each
// frame (the pointer axes already are this frame's motion, so no frame time); then
// "Vertical" flies it forward and "Horizontal" to the right at `mSpeed` units a second at
// a full axis, along the new rotation. Neither the angles nor the position have limits:
// it tilts over the top and flies through anything.
class CameraMove : public Component {
public:
    WM_COMPONENT(CameraMove);

    float rSpeed = 3;
    float mSpeed = 20;

    // Turns, tilts and flies by this frame's axes.
    void update() override;

    // Points the camera along a direction from now on: the turn and the tilt that look that
    // way in its parent's space (the world's, for a camera at the root), as a photo mode
    // starts where the riding camera looked.
    void lookAlong(Vec3 direction);

    [[nodiscard]] float turnDegrees() const { return X; }
    [[nodiscard]] float tiltDegrees() const { return Y; }

    static void reflect(Reflect<CameraMove>& r);

private:
    // The turn about the vertical axis outside the tilt about the already turned left
    // axis, as the camera's local rotation.
    [[nodiscard]] Quat rotation() const;

    float X = 0; // turn about the vertical axis, degrees
    float Y = 0; // tilt up, degrees
};

} // namespace wm
