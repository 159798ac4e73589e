/*
 * Turns a press and a release into a click that runs the bound operations. onPointerDown arms the
 * button, and onPointerUp clicks if the release point lies in its canvas box. click then checks
 * for itself that the button is shown and usable.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace wm {

bool Button::click() {
    if (!isActiveAndEnabled() || !interactable || groupAlphaOf(gameObject()) <= 0) return false;
    // A binding may load another scene or hide this button: copy before calling.
    auto bindings = onClick;
    for (const auto& b : bindings) b.call();
    return true;
}

void Button::onPointerDown(const PointerEvent&) { pressed_ = interactable; }

void Button::onPointerUp(const PointerEvent& event) {
    bool wasPressed = pressed_;
    // Cleared before the click, so pressed() is already false while the bindings run.
    pressed_ = false;
    if (wasPressed && canvasBoxOf(gameObject()).contains(event.position)) click();
}

void Button::reflect(Reflect<Button>& r) {
    WM_FIELD(r, interactable);
    WM_FIELD(r, normalColor);
    WM_FIELD(r, pressedColor);
    WM_FIELD(r, disabledColor);
    WM_FIELD(r, onClick);
    WM_FIELD(r, back);
    WM_FIELD(r, main);
    WM_FIELD(r, shortcut);
}

} // namespace wm
