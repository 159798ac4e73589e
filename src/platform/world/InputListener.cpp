#include "platform/world/InputListener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/InputAxes.h"
#include "platform/world/LocomotionController.h"

namespace wm {

bool InputListener::listening() const { return isActiveAndEnabled() && controlsShown(); }

Vec2 InputListener::input() const {
    if (!listening()) return {};
    const InputAxes& axes = InputAxes::of(scene());
    return {std::clamp(axes.read("Horizontal"), -1.0f, 1.0f), std::clamp(axes.read("Vertical"), -1.0f, 1.0f)};
}

bool InputListener::fromKeys() const {
    const InputAxes& axes = InputAxes::of(scene());
    auto held = [&](const char* name) { return std::abs(axes.engineAxis(name)) > InputAxes::kDeadZone; };
    return held("Horizontal") || held("Vertical");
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
