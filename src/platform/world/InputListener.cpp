/*
 * Turns the input axes into a movement direction for a locomotion controller, which asks
 * listening, input and fromKeys once awake has registered this listener with it.
 */
#include "platform/world/InputListener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/InputAxes.h"
#include "platform/world/LocomotionController.h"

namespace wm {

bool InputListener::listening() const { return isActiveAndEnabled() && controlsUsable(); }

Vec2 InputListener::input() const {
    if (!listening()) return {};
    const InputAxes& axes = InputAxes::of(scene());
    return {std::clamp(axes.read("Horizontal"), -1.0f, 1.0f), std::clamp(axes.read("Vertical"), -1.0f, 1.0f)};
}

bool InputListener::fromKeys() const {
    const InputAxes& axes = InputAxes::of(scene());
    // Asks the engine axes alone, since read would also return a stick's value. A key held on
    // either axis makes the whole input count as keys.
    auto held = [&](const char* name) { return std::abs(axes.engineAxis(name)) > InputAxes::kDeadZone; };
    return held("Horizontal") || held("Vertical");
}

void InputListener::awake() {
    // A controller set beforehand is kept; with none set or found, the listener registers nowhere.
    if (!controller) controller = gameObject().getComponent<LocomotionController>();
    if (controller) controller->addListener(*this);
}

// A control counts while a finger could use it: shown, and not under a dialog.
bool InputListener::controlsUsable() const {
    const InputAxes& axes = InputAxes::of(scene());
    // An empty list sets no condition; otherwise one usable control is enough.
    return controls.empty() || std::any_of(controls.begin(), controls.end(), [&](const GameObject* control) {
               return isShown(control) && !axes.covered(*control);
           });
}

void InputListener::reflect(Reflect<InputListener>& r) {
    WM_FIELD(r, controller);
    WM_FIELD(r, controls);
}

} // namespace wm
