#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wm {

class ComponentRegistry;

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

// Writes the game's declared numbers into the words, bare or quoted: `{NAME}` is the
// number the game declares under NAME (the one a scene's `count: NAME` places a prefab
// for, as `levels` the levels), `{NAME+K}` and `{NAME-K}` that number plus or minus K.
// So a script says "the last level" as {levels}, and still means it when a level is
// added. A brace that does not open such a form stays as it is. Throws PlaytestFailure
// for a NAME the game does not declare.
void expandCounts(std::vector<Token>& words, const ComponentRegistry& registry);

} // namespace wm
