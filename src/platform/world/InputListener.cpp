#include "platform/world/InputListener.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/InputAxes.h"
#include "platform/world/LocomotionController.h"

namespace wm {

Vec2 InputListener::input() const {
    if (!isActiveAndEnabled() || !controlsShown()) return {};
    const InputAxes& axes = InputAxes::of(scene());
    return {std::clamp(axes.read("Horizontal"), -1.0f, 1.0f), std::clamp(axes.read("Vertical"), -1.0f, 1.0f)};
}

void InputListener::awake() {
    if (!controller) controller = gameObject().getComponent<LocomotionController>();
    if (controller) controller->addListener(*this);
}

bool InputListener::controlsShown() const {
    return controls.empty() || std::any_of(controls.begin(), controls.end(), isShown);
}

void InputListener::reflect(Reflect<InputListener>& r) {
    WM_FIELD(r, controller);
    WM_FIELD(r, controls);
}

} // namespace wm
