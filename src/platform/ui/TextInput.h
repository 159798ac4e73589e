#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Button;

// A one-line text field. Typed text reaches it while it has the focus (KeyboardNavigator).
class TextInput : public Component {
public:
    static constexpr const char* TypeName = "TextInput";

    std::string text;
    std::string placeholder;
    int maxLength = 20;
    float fontSize = 30.0f;
    Button* submit = nullptr; // where Enter leaves the field for (a dialog's OK), or nowhere

    // Sets the text, cut to maxLength characters (UTF-8 aware).
    void setText(std::string_view value);
    // Typed text: added at the end, within maxLength characters.
    void type(std::string_view typed);
    // Backspace: removes the last character, every byte of it.
    void erase();
    [[nodiscard]] bool focused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }

    // Called when a pointer is pressed on the field: it takes the focus.
    void onPointerDown(const PointerEvent& event) override;

    static void reflect(Reflect<TextInput>& r);

private:
    bool focused_ = false;
};

} // namespace wm
