#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wm {

// One word of a script line: a bare word, or a text that was written in double quotes.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a script line into words. Words are separated by blanks; a word starting with
// '#' begins a comment that runs to the end of the line; a word starting with '"' is a
// text up to the closing quote, which may hold blanks, \" and \\. Throws
// PlaytestFailure for an unterminated text or a stray quote.
[[nodiscard]] std::vector<Token> splitScriptLine(std::string_view line);

} // namespace wm
