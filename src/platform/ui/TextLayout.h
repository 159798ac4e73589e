#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wm {

// What laying out text needs of a font, in pixels: the width of one line and the height
// a line takes, at a pixel size.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    [[nodiscard]] virtual float lineWidth(std::string_view line, int pixelSize, bool bold) = 0;
    [[nodiscard]] virtual float lineHeight(int pixelSize, bool bold) = 0;
};

// A label's text set in its rectangle: at the label's size or smaller, broken into lines
// only where a blank or a line break stands, never inside a word.
struct TextLines {
    int pixelSize = 0;
    std::vector<std::string> lines;
    float width = 0;  // pixels of the widest line
    float height = 0; // pixels of all the lines
    // The text fits at half the label's size or more. When it does not, it is set smaller
    // still, so that it stays inside its rectangle all the same.
    bool fits = false;

    // The lines joined by line breaks.
    [[nodiscard]] std::string joined() const;
};

// A font's line holds room above the capitals and below the baseline: the lines may
// reach this share beyond the rectangle's height and still look inside it.
inline constexpr float kLineRoomAllowed = 1.1f;
// The smallest share of a label's size that still counts as fitting.
inline constexpr float kSmallestFittingShare = 0.5f;

// Sets `text` at `pixelSize` into a box of `boxWidth` x `boxHeight` pixels: the largest
// size (stepping down from `pixelSize`) at which every word stands whole on a line no
// wider than the box and the lines are no higher than it.
[[nodiscard]] TextLines layOutText(std::string_view text, float boxWidth, float boxHeight, int pixelSize, bool bold,
                                   TextMeasure& measure);

} // namespace wm
