#include <gtest/gtest.h>

#include <limits>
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

// Labels of progress and countdowns: numbers are cut toward zero, never rounded up, and
// values a broken save may hold (NaN, endless) still give a short text.
TEST(FormatNumbers, WholeNumbersAndCountdownsAreCutTowardZero) {
    const struct {
        float value;
        const char* whole;
        const char* countdown;
    } cases[]{
        {0.0f, "0", "0:00:00"},
        {2999.9f, "2999", "0:49:59"},
        {-0.5f, "0", "0:00:00"},
        {-12.7f, "-12", "0:00:00"},
        {59.99f, "59", "0:00:59"},
        {3725.5f, "3725", "1:02:05"},
        {86399.98f, "86399", "23:59:59"},
        {360000.0f, "360000", "100:00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "0", "0:00:00"},
        {std::numeric_limits<float>::infinity(), "9200000267938955264", "277777774164:11:44"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatWhole(c.value), c.whole) << c.value;
        EXPECT_EQ(formatCountdown(c.value), c.countdown) << c.value;
    }
}

} // namespace
} // namespace wm
