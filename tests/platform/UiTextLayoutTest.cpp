#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wm {
namespace {

// A font whose every character is as wide as half its pixel size and whose line is as
// high as its size: a 20 px "Reviewer" is 80 px wide.
struct HalfWidthFont final : TextMeasure {
    float lineWidth(std::string_view line, int size, bool) override { return line.size() * size / 2.0f; }
    float lineHeight(int size, bool) override { return static_cast<float>(size); }
};

using Lines = std::vector<std::string>;

struct Case {
    const char* what;
    std::string text;
    float width, height;
    int size;
    Lines lines;
    int pixelSize; // the size it is set at
    bool fits;
};

TEST(UiTextLayout, BreaksOnlyBetweenWordsAndShrinksWhatDoesNotFit) {
    // The sizes follow from the widest line. "Reviewer" in 70 px is 8 * 17 / 2 = 68 wide at 17 but
    // 72 at 18. The 28 characters of the flag text are 196 wide at 14 and 210 at 15. The 20
    // letters of the long word need size 6 to be 60 wide, below half of 20, so fits is false.
    const Case cases[] = {
        {"fits as it is", "Ready", 200, 40, 20, {"Ready"}, 20, true},
        {"two words on two lines", "Reviewer Jo", 90, 50, 20, {"Reviewer", "Jo"}, 20, true},
        {"never inside a word: smaller instead", "Reviewer Jo", 70, 50, 20, {"Reviewer", "Jo"}, 17, true},
        {"one line at a smaller size when two are too high",
         "All hunted! Ride to the flag",
         200,
         20,
         20,
         {"All hunted! Ride to the flag"},
         14,
         true},
        {"line breaks of the text stay", "OK\nGo on", 200, 60, 20, {"OK", "Go on"}, 20, true},
        {"blanks between words collapse", "  2500   /  2500 ", 200, 40, 20, {"2500 / 2500"}, 20, true},
        {"a word too long at half the size does not fit, yet stays inside the box",
         "Supercalifragilistic",
         60,
         40,
         20,
         {"Supercalifragilistic"},
         6,
         false},
    };
    HalfWidthFont font;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLines set = layOutText(c.text, c.width, c.height, c.size, false, font);
        EXPECT_EQ(set.lines, c.lines);
        EXPECT_EQ(set.pixelSize, c.pixelSize);
        EXPECT_EQ(set.fits, c.fits);
        EXPECT_LE(set.width, c.width);
        EXPECT_LE(set.height, c.height * kLineRoomAllowed);
    }
}

TEST(UiTextLayout, EmptyTextFitsAnywhere) {
    HalfWidthFont font;
    TextLines set = layOutText("   ", 1, 1, 30, true, font);
    EXPECT_TRUE(set.fits);
    EXPECT_TRUE(set.lines.empty());
    EXPECT_EQ(set.joined(), "");
}

} // namespace
} // namespace wm
