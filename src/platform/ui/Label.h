/*
 * Plain data for a piece of UI text, with the alignment choices and their names.
 */
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"

namespace wm {

template <class C> class Reflect;

enum class TextAlign { Left, Center, Right };
template <> struct EnumNames<TextAlign> {
    static constexpr std::string_view name = "TextAlign";
    // The names stand in the order of the TextAlign enumerators; keep the two in step when adding
    // an alignment.
    static constexpr std::array values{"Left", "Center", "Right"};
};

// A text label drawn in its object's UiRect.
class Label : public Component {
public:
    WM_COMPONENT(Label);

    std::string text;
    float fontSize = 32.0f; // canvas units
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;

    static void reflect(Reflect<Label>& r);
};

} // namespace wm
