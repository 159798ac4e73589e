#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Value.h"

namespace wm {

template <class C> class Reflect;

// A clickable control. Clicking it while it is shown and usable calls the operations of
// `onClick` in order.
class Button : public Component {
public:
    WM_COMPONENT(Button);

    bool interactable = true;
    // The back action: Escape (or a phone's back key) presses the topmost such button.
    bool back = false;
    // The main action of its dialog: the keyboard's focus goes to it when it comes into
    // reach with nothing focused, so the first Enter presses it.
    bool main = false;
    // A key that presses it, by name ("P", "5"; any case): the key presses the topmost
    // reachable button that names it, unless a text field takes the keys. "" for none.
    std::string shortcut;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.7f};
    std::vector<Binding> onClick; // checked when the scene is loaded

    // A player's click: does nothing when hidden or not usable. True when it was handled.
    bool click();
    [[nodiscard]] bool pressed() const { return pressed_; }
    [[nodiscard]] bool hovered() const { return hovered_; }
    void setHovered(bool hovered) { hovered_ = hovered; }

    // The press counts when the button is usable.
    void onPointerDown(const PointerEvent& event) override;
    // Clicks when the pointer is still over the button.
    void onPointerUp(const PointerEvent& event) override;

    static void reflect(Reflect<Button>& r);

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace wm
