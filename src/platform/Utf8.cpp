/*
 * Classifies UTF-8 bytes by their top bits, and on that basis measures single characters and cuts
 * a text after a number of them. No code point is decoded.
 */
#include "platform/Utf8.h"

namespace wm {

bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t utf8SequenceLength(char byte) {
    auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

// `at` must be below text.size(), since its byte is read before any length check.
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at) {
    std::size_t length = utf8SequenceLength(text[at]);
    if (length == 0 || at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i)
        if (!isUtf8Continuation(text[at + i])) return {};
    // Four-byte sequences lie beyond U+FFFF, so UTF-16 needs a surrogate pair.
    return {length, length == 4 ? 2 : 1};
}

std::string_view utf8Prefix(std::string_view text, int characters) {
    std::size_t end = 0;
    int counted = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isUtf8Continuation(text[i])) {
            // Stopping only at the next lead byte keeps the last character whole: one character of
            // C3 A9 61 gives two bytes.
            if (counted == characters) break;
            ++counted;
        }
        end = i + 1;
    }
    return text.substr(0, end);
}

} // namespace wm
