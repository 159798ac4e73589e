/*
 * Projects a rectangle of world units onto the UI canvas through the active camera, once per
 * frame, and hands the kept box to later callers.
 */
#include "platform/ui/WorldCanvas.h"

#include <cmath>

#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/world/Camera.h"

namespace wm {

UiRect::Box WorldCanvas::canvasBox() const {
    long frame = clock().frameCount();
    // A move of the camera or the object after the frame's first request shows only in the next
    // frame.
    if (frame != boxFrame_) {
        box_ = project();
        boxFrame_ = frame;
    }
    return box_;
}

// A world unit at depth d covers canvasHeight / (2 d tan(fov / 2)) canvas units.
UiRect::Box WorldCanvas::project() const {
    const Camera* camera = Camera::active(scene());
    if (!camera || !isActiveAndEnabled()) return {};
    const GameObject& eye = camera->gameObject();
    Vec3 at = gameObject().position();
    // Depth runs along the camera's forward axis and is negative behind it; maxDistance is
    // compared with the straight distance instead.
    float depth = (at - eye.position()).dot(eye.forward());
    Vec2 canvas = scene().host().canvasSize();
    Vec2 centre;
    if (depth <= camera->nearClip || distance(at, eye.position()) > maxDistance ||
        !camera->worldToCanvasPoint(at, canvas, centre))
        return {};
    // At depth 10 with a 90 degree view on a 720 high canvas, a world unit is 720 / 20 = 36 canvas
    // units.
    float unit = canvas.y / (2 * depth * std::tan(camera->fieldOfView * kDegToRad * 0.5f));
    float width = size.x * unit, height = size.y * unit;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

void WorldCanvas::reflect(Reflect<WorldCanvas>& r) {
    WM_FIELD(r, size);
    WM_FIELD(r, maxDistance);
}

} // namespace wm
