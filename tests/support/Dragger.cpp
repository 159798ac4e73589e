/*
 * Turns a horizontal drag into the value of an input axis, which is registered with the scene's
 * InputAxes while the component is enabled.
 */
#include "Dragger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventTrigger.h"

namespace wm::lab {

namespace {
constexpr float kFullAxis = 50; // canvas units of drag for an axis value of 1
} // namespace

void Dragger::onEnable() { InputAxes::of(scene()).registerAxis(axis_); }

void Dragger::onDisable() { InputAxes::of(scene()).unregisterAxis(axis_); }

void Dragger::onPointerDrag(const PointerEvent& event) {
    held = true;
    // Measured from the press, not from the last event, and not clamped: 25 units right give 0.5,
    // 100 give 2, and a drag left is negative.
    axis_.value = (event.position.x - event.pressPosition.x) / kFullAxis;
    if (auto* trigger = gameObject().getComponent<EventTrigger>()) scene().destroy(*trigger);
}

void Dragger::onPointerUp(const PointerEvent& /*event*/) {
    held = false;
    axis_.value = 0;
}

// The flags are static and outlive a scene, so reflect hooks this reset to the scene's start.
void Dragger::resetSharedFlags() {
    held = false;
    steady = true;
    locked = false;
}

void Dragger::reflect(Reflect<Dragger>& r) {
    WM_FIELD(r, held);
    WM_FIELD(r, steady);
    WM_FIELD(r, locked);
    r.sceneStart(&resetSharedFlags);
}

} // namespace wm::lab
