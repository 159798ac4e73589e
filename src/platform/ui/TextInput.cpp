#include "platform/ui/TextInput.h"

#include "platform/Utf8.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace wm {

void TextInput::setText(std::string_view value) {
    text = std::string(maxLength > 0 ? utf8Prefix(value, maxLength) : value);
}

void TextInput::type(std::string_view typed) { setText(text + std::string(typed)); }

void TextInput::erase() {
    if (text.empty()) return;
    // A character is a lead byte and the continuation bytes that its lead byte announces;
    // a byte that belongs to no whole character goes alone.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && isUtf8Continuation(text[start])) --start;
    if (utf8SequenceLength(text[start]) != text.size() - start) start = text.size() - 1;
    text.erase(start);
}

void TextInput::onEnable() {
    if (focusOnShow) takeFocus();
}

void TextInput::onPointerDown(const PointerEvent&) { takeFocus(); }

// One field at a time has the focus.
void TextInput::takeFocus() {
    for (TextInput* other : scene().active<TextInput>()) other->setFocused(false);
    focused_ = true;
}

void TextInput::reflect(Reflect<TextInput>& r) {
    WM_FIELD(r, text);
    WM_FIELD(r, placeholder);
    WM_FIELD(r, maxLength);
    WM_FIELD(r, fontSize);
    WM_FIELD(r, submit);
    WM_FIELD(r, focusOnShow);
}

} // namespace wm
