#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

// One operation a button calls when clicked: a public operation of a component, with an
// optional argument. Checked when the scene is loaded.
struct ButtonBinding {
    Component* target = nullptr;
    const OperationInfo* operation = nullptr;
    std::optional<Value> argument;
};

// A clickable control. Clicking it while it is shown and usable calls its bindings in order.
class Button : public Component {
public:
    static constexpr const char* TypeName = "Button";

    bool interactable = true;
    // The back action: Escape (or a phone's back key) presses the topmost such button.
    bool back = false;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.7f};

    void addBinding(ButtonBinding binding) { bindings_.push_back(std::move(binding)); }
    [[nodiscard]] const std::vector<ButtonBinding>& bindings() const { return bindings_; }

    // A player's click: does nothing when hidden or not usable. True when it was handled.
    bool click();
    [[nodiscard]] bool pressed() const { return pressed_; }
    [[nodiscard]] bool hovered() const { return hovered_; }
    void setHovered(bool hovered) { hovered_ = hovered; }

    // Called when a pointer is pressed on the button.
    void onPointerDown(const PointerEvent& event) override;
    // Called when the pointer pressed on the button is released: clicks when still over it.
    void onPointerUp(const PointerEvent& event) override;

    // Called on a copy made by instantiate: copies the bindings, retargeted into the copy.
    void copyUnlistedState(const Component& original, const std::function<Component*(Component*)>& remap) override;

    static void reflect(Reflect<Button>& r) {
        r.field("interactable", &Button::interactable)
            .field("normalColor", &Button::normalColor)
            .field("pressedColor", &Button::pressedColor)
            .field("disabledColor", &Button::disabledColor)
            .field("back", &Button::back);
    }

private:
    std::vector<ButtonBinding> bindings_;
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace wm
