#include "platform/ui/TextInput.h"

#include "platform/core/Registry.h"

namespace wm {

void TextInput::setText(std::string_view value) {
    // Count characters, not bytes: a UTF-8 continuation byte starts no character.
    std::size_t end = 0;
    int characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        bool starts = (static_cast<unsigned char>(value[i]) & 0xC0) != 0x80;
        if (starts) {
            if (maxLength > 0 && characters == maxLength) break;
            ++characters;
        }
        end = i + 1;
    }
    text = std::string(value.substr(0, end));
}

void TextInput::onPointerDown(const PointerEvent&) { focused_ = true; }

void TextInput::reflect(Reflect<TextInput>& r) {
    WM_FIELD(r, text);
    WM_FIELD(r, placeholder);
    WM_FIELD(r, maxLength);
    WM_FIELD(r, fontSize);
}

} // namespace wm
