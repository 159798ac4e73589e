#include "platform/ui/TextInput.h"

#include "platform/core/Registry.h"

namespace wm {

namespace {
bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The length of the UTF-8 sequence that a lead byte starts (0 for a byte that starts none).
std::size_t sequenceLength(char byte) {
    auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}
} // namespace

void TextInput::setText(std::string_view value) {
    // Count characters, not bytes: a UTF-8 continuation byte starts no character.
    std::size_t end = 0;
    int characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        bool starts = !isContinuation(value[i]);
        if (starts) {
            if (maxLength > 0 && characters == maxLength) break;
            ++characters;
        }
        end = i + 1;
    }
    text = std::string(value.substr(0, end));
}

void TextInput::type(std::string_view typed) { setText(text + std::string(typed)); }

void TextInput::erase() {
    if (text.empty()) return;
    // A character is a lead byte and the continuation bytes that its lead byte announces;
    // a byte that belongs to no whole character goes alone.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && isContinuation(text[start])) --start;
    if (sequenceLength(text[start]) != text.size() - start) start = text.size() - 1;
    text.erase(start);
}

void TextInput::onPointerDown(const PointerEvent&) { focused_ = true; }

void TextInput::reflect(Reflect<TextInput>& r) {
    WM_FIELD(r, text);
    WM_FIELD(r, placeholder);
    WM_FIELD(r, maxLength);
    WM_FIELD(r, fontSize);
}

} // namespace wm
