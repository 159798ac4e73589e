#include "platform/world/InputListener.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/InputAxes.h"
#include "platform/world/LocomotionController.h"

namespace wm {

Vec2 InputListener::input() const {
    if (!isActiveAndEnabled() || !controlsUsable()) return {};
    const InputAxes& axes = InputAxes::of(scene());
    return {std::clamp(axes.read("Horizontal"), -1.0f, 1.0f), std::clamp(axes.read("Vertical"), -1.0f, 1.0f)};
}

void InputListener::awake() {
    if (!controller) controller = gameObject().getComponent<LocomotionController>();
    if (controller) controller->addListener(*this);
}

// A control counts while a finger could use it: shown, and not under a dialog.
bool InputListener::controlsUsable() const {
    const InputAxes& axes = InputAxes::of(scene());
    return controls.empty() || std::any_of(controls.begin(), controls.end(), [&](const GameObject* control) {
               return isShown(control) && !axes.covered(*control);
           });
}

void InputListener::reflect(Reflect<InputListener>& r) {
    WM_FIELD(r, controller);
    WM_FIELD(r, controls);
}

} // namespace wm
