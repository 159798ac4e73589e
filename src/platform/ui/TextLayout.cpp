/*
 * Fits a text into a box by trying smaller and smaller pixel sizes. The text is split into words
 * once, then each size breaks those words into lines afresh and compares their height with the
 * box. The first size that fits ends the search, and so does the smallest one, fitting or not. The
 * words are views into the caller's text until the chosen lines are copied into the result.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wm {

namespace {

constexpr int kSmallestPixelSize = 4;
constexpr float kShrinkStep = 0.95f;

// The words of each line of the text as written (its line breaks), blanks dropped.
std::vector<std::vector<std::string_view>> wordsByLine(std::string_view text) {
    std::vector<std::vector<std::string_view>> paragraphs(1);
    std::size_t word = std::string_view::npos;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A line break is made up past the end, so the last word is closed by the same code as the
        // others.
        char c = i < text.size() ? text[i] : '\n';
        bool breaks = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!breaks) {
            if (word == std::string_view::npos) word = i;
            continue;
        }
        if (word != std::string_view::npos) paragraphs.back().push_back(text.substr(word, i - word));
        word = std::string_view::npos;
        // Only a real line break opens a paragraph: "a" gives one, while "a" and a line break give
        // two, the second without words.
        if (c == '\n' && i < text.size()) paragraphs.emplace_back();
    }
    return paragraphs;
}

// The lines at one size, filled word by word; none when a word alone is wider than the box.
std::optional<std::vector<std::string>> breakLines(const std::vector<std::vector<std::string_view>>& paragraphs,
                                                   float boxWidth, int size, bool bold, TextMeasure& measure) {
    std::vector<std::string> lines;
    for (const auto& words : paragraphs) {
        std::string line;
        for (std::string_view word : words) {
            // Tested for every word, also in mid-line, because a word too wide for the box fails
            // the whole size.
            if (measure.lineWidth(word, size, bold) > boxWidth) return std::nullopt;
            std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
            // The first word goes in unmeasured, as its width was checked just above. The joined
            // line is measured whole, blank included, rather than summed from its words.
            if (line.empty() || measure.lineWidth(longer, size, bold) <= boxWidth) {
                line = std::move(longer);
            } else {
                lines.push_back(std::move(line));
                line = std::string(word);
            }
        }
        // A paragraph without words still adds an empty line, so a blank line in the text keeps
        // its height.
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

std::string TextLines::joined() const {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

TextLines layOutText(std::string_view text, float boxWidth, float boxHeight, int pixelSize, bool bold,
                     TextMeasure& measure) {
    TextLines result;
    result.pixelSize = pixelSize;
    auto paragraphs = wordsByLine(text);
    bool empty = std::all_of(paragraphs.begin(), paragraphs.end(), [](const auto& w) { return w.empty(); });
    if (empty || pixelSize <= 0) {
        result.fits = true;
        return result;
    }
    // A label already below the floor has its own size as the smallest and gets a single try.
    int smallest = std::min(pixelSize, kSmallestPixelSize);
    // From 30 the next sizes are 28 (28.5 rounded down) and 26 (from 26.6). The clamp below makes
    // the last step land exactly on the smallest size, which is what ends the loop.
    for (int size = pixelSize;; size = std::min(size - 1, static_cast<int>(std::floor(size * kShrinkStep)))) {
        size = std::max(size, smallest);
        auto lines = breakLines(paragraphs, boxWidth, size, bold, measure);
        float height = lines ? measure.lineHeight(size, bold) * static_cast<float>(lines->size()) : 0.0f;
        bool inside = lines && height <= boxHeight * kLineRoomAllowed;
        if (inside || size == smallest) {
            result.pixelSize = size;
            if (lines) {
                result.lines = std::move(*lines);
            } else {
                // Even the smallest size leaves a word wider than the box: one word a line.
                for (const auto& words : paragraphs)
                    for (std::string_view word : words) result.lines.emplace_back(word);
            }
            for (const std::string& line : result.lines)
                result.width = std::max(result.width, measure.lineWidth(line, size, bold));
            result.height = measure.lineHeight(size, bold) * static_cast<float>(result.lines.size());
            // A label of 40 counts as fitting down to size 20; at 19 its lines may lie inside the
            // box and this is still false.
            result.fits = inside && static_cast<float>(size) >= pixelSize * kSmallestFittingShare;
            return result;
        }
    }
}

} // namespace wm
