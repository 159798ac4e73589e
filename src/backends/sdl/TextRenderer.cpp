/*
 * Turns strings into white textures through SDL_ttf and measures lines with the same fonts. Fonts,
 * textures and layouts sit in three maps. A lookup in the last two stamps the entry with the
 * current frame, and endFrame moves that count on and drops entries left unused too long, while
 * fonts stay open until the destructor. The layout step is handed this object as its measure, so
 * its line breaks rest on the fonts that later draw them.
 */
#include "backends/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/Format.h"
#include "platform/Utf8.h"
#include "platform/core/Services.h"

namespace wm {

namespace {
// An entry last used in frame 100 is kept through frame 400 and dropped when the count reaches
// 401.
constexpr std::uint64_t kKeepFrames = 300;
constexpr int kMaxPixelSize = 400;
constexpr int kQuotedCharacters = 40; // of a text that cannot be drawn, in its report
} // namespace

TextRenderer::TextRenderer(const std::filesystem::path& folder, DiagnosticLog& log)
    : regular_(folder / "DejaVuSans.ttf"), bold_(folder / "DejaVuSans-Bold.ttf"), log_(log) {
    if (TTF_Init() != 0) {
        log_.write(std::string("text cannot be drawn: ") + TTF_GetError());
        return;
    }
    // This checks that the files exist, not that they can be read; a font that fails to open is
    // handled in font().
    ready_ = std::filesystem::exists(regular_) && std::filesystem::exists(bold_);
    if (!ready_) log_.write("text cannot be drawn: the fonts are missing in " + folder.string());
}

TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_)
        if (e.texture.id) glDeleteTextures(1, &e.texture.id);
    // Fonts must be closed before TTF_Quit shuts the library down. Null entries stand for fonts
    // that failed to open.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextRenderer::font(int pixelSize, bool bold) {
    auto key = std::pair{pixelSize, bold};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).string().c_str(), pixelSize);
    if (!f) log_.write(std::string("font cannot be opened: ") + TTF_GetError());
    // A null is stored too, so a failed font is reported once for its size and weight and not
    // opened again.
    fonts_.emplace(key, f);
    return f;
}

const Texture* TextRenderer::render(std::string_view text, int pixelSize, bool bold, int wrapWidth, TextAlign align) {
    if (!ready_ || text.empty()) return nullptr;
    // Clamping before the key is built lets sizes 400 and 500 share one texture.
    pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
    Key key{std::string(text), pixelSize, bold, std::max(0, wrapWidth), static_cast<int>(align)};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        TTF_Font* f = font(pixelSize, bold);
        if (!f) return nullptr;
        // Alignment is state of the font, which texts of the same size and weight share, so it is
        // set before each new rendering.
        TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
        // The string in the key is used because SDL_ttf needs a terminating zero, which a
        // string_view does not promise.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            f, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(std::get<3>(key)));
        Texture t;
        if (surface) {
            t = TextureCache::upload(surface, false);
            SDL_FreeSurface(surface);
        } else {
            // Kept like a texture (with none), so that it is not tried again every frame.
            log_.write("text cannot be drawn (" + escapeControls(TTF_GetError()) + "): \"" +
                       escapeControls(std::string(utf8Prefix(text, kQuotedCharacters))) + "\"");
        }
        it = cache_.emplace(std::move(key), Entry{t, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.id ? &it->second.texture : nullptr;
}

float TextRenderer::lineWidth(std::string_view line, int pixelSize, bool bold) {
    if (!ready_ || line.empty()) return 0;
    TTF_Font* f = font(std::clamp(pixelSize, 4, kMaxPixelSize), bold);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, std::string(line).c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// Without a font the requested size stands in for the height.
float TextRenderer::lineHeight(int pixelSize, bool bold) {
    TTF_Font* f = ready_ ? font(std::clamp(pixelSize, 4, kMaxPixelSize), bold) : nullptr;
    // A wrapped texture takes the larger of the two for each line.
    return f ? static_cast<float>(std::max(TTF_FontLineSkip(f), TTF_FontHeight(f))) : static_cast<float>(pixelSize);
}

const TextLines& TextRenderer::layout(std::string_view text, float boxWidth, float boxHeight, int pixelSize,
                                      bool bold) {
    // The box is rounded in the key, so widths of 199.8 and 200.3 find the same layout.
    LayoutKey key{std::string(text), pixelSize, bold, static_cast<int>(std::lround(boxWidth)),
                  static_cast<int>(std::lround(boxHeight))};
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        TextLines lines = layOutText(text, boxWidth, boxHeight, pixelSize, bold, *this);
        it = layouts_.emplace(std::move(key), LayoutEntry{std::move(lines), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.lines;
}

// Pointers from render and references from layout may dangle after this call.
void TextRenderer::endFrame() {
    ++frame_;
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = frame_ - it->second.lastUsed > kKeepFrames ? layouts_.erase(it) : std::next(it);
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            // Texture does not free its GL name itself, so that goes before the entry is erased.
            if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace wm
