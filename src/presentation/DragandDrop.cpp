#include "presentation/DragandDrop.h"

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Smoothing.h"
#include "platform/ui/UiRect.h"

namespace wm {

void DragandDrop::awake() { draggingObject = gameObject().getComponent<UiRect>(); }

// The finger's point in the widget's own rectangle is its offset from the widget's
// centre: the widget heads for its position plus that offset, where its centre would lie
// under the finger.
void DragandDrop::onPointerDrag(const PointerEvent& event) {
    if (!draggingObject) return;
    Vec2 local = event.position - draggingObject->canvasBox().center();
    Vec2 at = draggingObject->position;
    Vec3 target{at.x + local.x, at.y + local.y, 0};
    Vec3 next = smoothDamp({at.x, at.y, 0}, target, velocity, Dampingspeed, clock().deltaTime());
    draggingObject->position = {next.x, next.y};
}

} // namespace wm
