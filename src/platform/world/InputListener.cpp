#include "platform/world/InputListener.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/InputAxes.h"
#include "platform/world/LocomotionController.h"

namespace wm {

Vec2 InputListener::input() const {
    if (!isActiveAndEnabled()) return {};
    const InputAxes& axes = scene().axes();
    return {std::clamp(axes.read("Horizontal"), -1.0f, 1.0f), std::clamp(axes.read("Vertical"), -1.0f, 1.0f)};
}

void InputListener::awake() {
    if (!controller) controller = gameObject().getComponent<LocomotionController>();
    if (controller) controller->addListener(*this);
}

void InputListener::reflect(Reflect<InputListener>& r) { WM_FIELD(r, controller); }

} // namespace wm
