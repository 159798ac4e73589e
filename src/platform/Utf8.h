#pragma once

#include <cstddef>
#include <string_view>

namespace wm {

// A UTF-8 continuation byte, one that starts no character.
[[nodiscard]] bool isUtf8Continuation(char byte);

// The length of the UTF-8 sequence that a lead byte starts (0 for a byte that starts none).
[[nodiscard]] std::size_t utf8SequenceLength(char byte);

// One character of a UTF-8 text: how many bytes it takes and how many 16-bit units it
// takes in UTF-16 (two for one beyond the basic plane, an emoji say).
struct Utf8Character {
    std::size_t bytes = 1;
    int units = 1;
};

// The character that starts at byte `at` of `text`; a byte that starts no whole
// character counts as one character of its own.
[[nodiscard]] Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

// The first `characters` characters of `text` (all of it when it has no more), counted as
// a text field counts them: a continuation byte starts none.
[[nodiscard]] std::string_view utf8Prefix(std::string_view text, int characters);

} // namespace wm
