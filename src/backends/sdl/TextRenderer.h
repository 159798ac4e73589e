#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "backends/sdl/TextureCache.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace wm {

class DiagnosticLog;

// Text as white-on-clear textures made with SDL2_ttf from the game's fonts
// (assets/fonts/DejaVuSans.ttf and -Bold), cached by text, size, weight, wrap width and
// alignment, and the measures of those fonts (which need no window). Textures and
// layouts that went unused for a few seconds are freed.
class TextRenderer final : public TextMeasure {
public:
    TextRenderer(const std::filesystem::path& fontsFolder, DiagnosticLog& log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when the fonts could not be opened (text is then not drawn; said once on the log).
    [[nodiscard]] bool ready() const { return ready_; }

    // The text at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks);
    // nullptr for empty text and for a text SDL2_ttf cannot draw (said once on the log and
    // remembered, like a drawn one, until it goes unused).
    [[nodiscard]] const Texture* render(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                        TextAlign align);
    // `text` set in a box of `boxWidth` x `boxHeight` pixels at `pixelSize` or smaller
    // (layOutText), remembered while it is asked for.
    [[nodiscard]] const TextLines& layout(std::string_view text, float boxWidth, float boxHeight, int pixelSize,
                                          bool bold);
    // Call once a frame: counts time for freeing unused textures.
    void endFrame();

    // Pixels of one line of text (0 when the fonts are missing), and of a line's height.
    [[nodiscard]] float lineWidth(std::string_view line, int pixelSize, bool bold) override;
    [[nodiscard]] float lineHeight(int pixelSize, bool bold) override;

private:
    using Key = std::tuple<std::string, int, bool, int, int>;
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };
    using LayoutKey = std::tuple<std::string, int, bool, int, int>; // text, size, bold, box
    struct LayoutEntry {
        TextLines lines;
        std::uint64_t lastUsed = 0;
    };
    [[nodiscard]] TTF_Font* font(int pixelSize, bool bold);

    std::filesystem::path regular_, bold_;
    DiagnosticLog& log_;
    bool ready_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> cache_;
    std::map<LayoutKey, LayoutEntry> layouts_;
    std::uint64_t frame_ = 0;
};

} // namespace wm
