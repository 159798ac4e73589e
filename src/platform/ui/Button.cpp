#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiRect.h"

namespace wm {

bool Button::click() {
    if (!isActiveAndEnabled() || !interactable) return false;
    // A binding may load another scene or hide this button: copy before calling.
    auto bindings = bindings_;
    for (auto& b : bindings) {
        if (!b.target || !b.operation) continue;
        if (b.argument) {
            Value arg = *b.argument;
            b.operation->call(*b.target, std::span<const Value>(&arg, 1));
        } else {
            b.operation->call(*b.target, {});
        }
    }
    return true;
}

void Button::onPointerDown(const PointerEvent&) { pressed_ = interactable; }

void Button::onPointerUp(const PointerEvent& event) {
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && canvasBoxOf(gameObject()).contains(event.position)) click();
}

void Button::copyUnlistedState(const Component& original, const std::function<Component*(Component*)>& remap) {
    for (auto b : static_cast<const Button&>(original).bindings_) {
        b.target = remap(b.target);
        bindings_.push_back(std::move(b));
    }
}

void Button::reflect(Reflect<Button>& r) {
    WM_FIELD(r, interactable);
    WM_FIELD(r, normalColor);
    WM_FIELD(r, pressedColor);
    WM_FIELD(r, disabledColor);
}

} // namespace wm
