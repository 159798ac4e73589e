#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

enum class TextAlign { Left, Center, Right };

// A text label drawn in its object's UiRect.
class Label : public Component {
public:
    static constexpr const char* TypeName = "Label";

    std::string text;
    float fontSize = 32.0f; // canvas units
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;

    static void reflect(Reflect<Label>& r) {
        r.field("text", &Label::text)
            .field("fontSize", &Label::fontSize)
            .field("color", &Label::color)
            .field("align", &Label::align, "TextAlign", {"Left", "Center", "Right"})
            .field("bold", &Label::bold);
    }
};

} // namespace wm
