/*
 * Turns anchors, offsets and sizes into boxes on the canvas. Each box is worked out from its
 * parent's, so a request climbs the object tree until it meets a WorldCanvas or runs out of
 * rectangles and takes the whole canvas. Nothing is stored here, so a moved parent shows in the
 * next call.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/ui/WorldCanvas.h"

namespace wm {

namespace {
// Anchor point on a box, as fractions of its width and height.
Vec2 anchorFraction(Anchor anchor) {
    switch (anchor) {
    case Anchor::TopLeft: return {0, 0};
    case Anchor::Top: return {0.5f, 0};
    case Anchor::TopRight: return {1, 0};
    case Anchor::Left: return {0, 0.5f};
    case Anchor::Center: return {0.5f, 0.5f};
    case Anchor::Right: return {1, 0.5f};
    case Anchor::BottomLeft: return {0, 1};
    case Anchor::Bottom: return {0.5f, 1};
    case Anchor::BottomRight: return {1, 1};
    case Anchor::Stretch: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}
} // namespace

void UiRect::reflect(Reflect<UiRect>& r) {
    WM_FIELD(r, anchor);
    WM_FIELD(r, position);
    WM_FIELD(r, size);
}

UiRect::Box UiRect::parentBox() const {
    // Ancestors without either component are skipped, so plain grouping objects do not affect the
    // layout.
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        // Asked before the UiRect, so on an object that has both, the WorldCanvas decides.
        if (auto* world = p->getComponent<WorldCanvas>()) return world->canvasBox();
        if (auto* rect = p->getComponent<UiRect>()) return rect->canvasBox();
    }
    Vec2 canvas = scene().host().canvasSize();
    return {0, 0, canvas.x, canvas.y};
}

UiRect::Box UiRect::canvasBox() const {
    Box parent = parentBox();
    // In a parent 400 wide, size.x 20 and position.x 10 give a box 380 wide with a margin of 10 on
    // both sides.
    if (anchor == Anchor::Stretch)
        return {parent.x + position.x, parent.y + position.y, parent.width - size.x, parent.height - size.y};
    Vec2 f = anchorFraction(anchor);
    // On a 1280 x 720 canvas, BottomRight with position (-60, -60) puts the centre at (1220, 660);
    // a size of 100 x 100 then starts at (1170, 610).
    Vec2 centre{parent.x + parent.width * f.x + position.x, parent.y + parent.height * f.y + position.y};
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Vec2 UiRect::anchoredPositionFor(Vec2 canvasPoint) const {
    Box parent = parentBox();
    Vec2 f = anchorFraction(anchor);
    return {canvasPoint.x - (parent.x + parent.width * f.x), canvasPoint.y - (parent.y + parent.height * f.y)};
}

UiRect::Box canvasBoxOf(const GameObject& object) {
    if (auto* rect = object.getComponent<UiRect>()) return rect->canvasBox();
    Vec2 canvas = object.scene().host().canvasSize();
    return {0, 0, canvas.x, canvas.y};
}

} // namespace wm
