#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

class UiRect;

// A widget that follows the finger dragging it (a brush, an apple), with damping: every
// drag event moves it one step of a critically damped spring toward the point under the
// finger, with the smoothing time `Dampingspeed` and the frame time, so it eases after
// the finger without overshooting it. The spring's velocity carries over from one drag
// event to the next. Only a widget with its own rectangle moves; on anything else a drag
// does nothing.
class DragandDrop : public Component {
public:
    WM_COMPONENT(DragandDrop);

    // Takes its own rectangle.
    void awake() override;
    // Eases the dragged widget one step toward the pointer.
    void onPointerDrag(const PointerEvent& event) override;

    [[nodiscard]] Vec3 currentVelocity() const { return velocity; }

private:
    float Dampingspeed = 0.1f;
    UiRect* draggingObject = nullptr;
    Vec3 velocity;
};

} // namespace wm
