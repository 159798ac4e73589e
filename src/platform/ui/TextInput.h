#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Button;

// A one-line text field. Typed text reaches it while it has the focus (KeyboardNavigator).
class TextInput : public Component {
public:
    WM_COMPONENT(TextInput);

    std::string text;
    std::string placeholder;
    int maxLength = 20;
    float fontSize = 30.0f;
    Button* submit = nullptr; // where Enter leaves the field for (a dialog's OK), or nowhere
    bool focusOnShow = false; // takes the keyboard each time it is shown (the field of a dialog)

    // Sets the text, cut to maxLength characters (UTF-8 aware).
    void setText(std::string_view value);
    // Typed text: added at the end, within maxLength characters.
    void type(std::string_view typed);
    // Backspace: removes the last character, every byte of it.
    void erase();
    [[nodiscard]] bool focused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }

    // With `focusOnShow` the field takes the focus from any other field, so typing reaches
    // it before it is clicked.
    void onEnable() override;
    // The field takes the focus.
    void onPointerDown(const PointerEvent& event) override;

    static void reflect(Reflect<TextInput>& r);

private:
    void takeFocus();

    bool focused_ = false;
};

} // namespace wm
