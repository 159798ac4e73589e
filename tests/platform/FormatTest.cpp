#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Format.h"

namespace wm {
namespace {

// Texts from scenes and saved files reach the log; none may end its line or send a
// terminal a command, and what is plain text (other languages included) stays as it is.
TEST(EscapeControls, EscapesControlCharactersAndBytesThatAreNotUtf8) {
    struct Case {
        std::string text, shown;
    };
    const std::vector<Case> cases{
        {"", ""},
        {"Cash 1000 'Ana' \\ /a/b", "Cash 1000 'Ana' \\ /a/b"},
        {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x90\xB4", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x90\xB4"}, // ë € and a horse
        {"a\nwildmane: forged", "a\\nwildmane: forged"},
        {"\r\t", "\\r\\t"},
        {std::string("\0\x01\x1b[2J\x7f", 7), "\\x00\\x01\\x1b[2J\\x7f"},
        {"\xC2\x9B"
         "31m \xC2\x85",
         "\\u009b31m \\u0085"}, // C1 controls written in UTF-8
        {"\x9B"
         "31m",
         "\\x9b31m"},      // a lone byte of one
        {"\xC3", "\\xc3"}, // a cut sequence
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",
         "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"}, // overlong, surrogate, too high
    };
    for (const auto& c : cases) EXPECT_EQ(escapeControls(c.text), c.shown) << c.shown;
}

} // namespace
} // namespace wm
