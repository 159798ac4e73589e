/*
 * Draws canvas rectangles and text as textured quads, converting canvas units to window pixels
 * with the scale that begin computes. Calls to rect and text belong between begin and end, since
 * begin also sets the blending and depth state they draw under. Both end in quad, which chooses
 * between the full and the cheaper plain program; use then loads the style and drawPart issues the
 * draw. Text arrives as a texture from TextRenderer and is tinted by the style's colour.
 */
#include "backends/sdl/UiPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/ShaderProgram.h"
#include "backends/sdl/TextRenderer.h"

namespace wm {

namespace {
constexpr float kCanvasHeight = 720.0f;
} // namespace

Vec2 UiPainter::begin(int width, int height) {
    // A window of 1920 x 1080 gives a scale of 1.5 and a canvas of 1280 x 720. The lower bound of
    // 1 keeps a window of no height from making the scale zero, which the next line divides by.
    scale_ = std::max(1, height) / kCanvasHeight;
    canvas_ = {static_cast<float>(width) / scale_, kCanvasHeight};
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the window's alpha stays right: alpha 0.5 over 1 gives 0.5
    // + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
    // Uniforms belong to a program, so both need the screen size and texture unit before quad
    // switches between them.
    for (ShaderProgram* program : {&plain_, &program_}) {
        program->use();
        program->set("uScreen", Vec2{static_cast<float>(width), static_cast<float>(height)});
        program->set("uTexture", 0);
    }
    glActiveTexture(GL_TEXTURE0);
    return canvas_;
}

// Depth writing must be back on for a later depth clear to take effect. Depth testing and culling
// stay off, so code that needs them enables them itself.
void UiPainter::end() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void UiPainter::rect(const UiRect::Box& box, const RectStyle& style) {
    if (box.width <= 0 || box.height <= 0) return;
    quad({box.x * scale_, box.y * scale_, box.width * scale_, box.height * scale_}, style);
}

void UiPainter::quad(const UiRect::Box& px, const RectStyle& style, Vec2 uvOrigin, Vec2 uvSize) {
    glBindTexture(GL_TEXTURE_2D, style.texture ? style.texture->id : 0);
    // Partial fills and rotation need the full program over the whole rectangle, so they skip the
    // split below.
    if (style.fill != FillMethod::None || style.rotation != 0) {
        use(program_, px, style, uvOrigin, uvSize);
        return drawPart(program_, 0, 0, 1, 1);
    }
    // Inside its rounded edge, its border and a pixel of smoothing, a rectangle is its
    // colour (and texture) alone: drawn there by the plain program, and without blending
    // where it is opaque, the same pixels come out for less work.
    constexpr float kLeastInside = 32; // pixels across: smaller ones are not worth the draws
    float radius = std::min(style.radius * scale_, std::min(px.width, px.height) * 0.5f);
    // With radius 12, border 2 and scale 1.5 the rim is 18 + 3 + 1.5 = 22.5 pixels. A 300 x 90
    // pixel rectangle then has an inside of 255 x 45, enough to split, with x = 0.075 and y =
    // 0.25.
    float rim = radius + std::max(style.borderWidth, 0.0f) * scale_ + 1.5f;
    if (px.width - 2 * rim >= kLeastInside && px.height - 2 * rim >= kLeastInside) {
        float x = rim / px.width, y = rim / px.height;
        // A texture may have clear pixels, so a textured rectangle keeps blending even at full
        // colour alpha.
        bool opaque = style.color.a >= 1 && !style.texture;
        use(plain_, px, style, uvOrigin, uvSize);
        if (opaque) glDisable(GL_BLEND);
        drawPart(plain_, x, y, 1 - x, 1 - y);
        if (opaque) glEnable(GL_BLEND);
        use(program_, px, style, uvOrigin, uvSize);
        // The four edges and the inside meet without overlapping; the corners belong to the top
        // and bottom strips. An overlap would blend a translucent colour twice, turning alpha 0.5
        // into 0.75 there.
        drawPart(program_, 0, 0, 1, y);         // the top edge
        drawPart(program_, 0, 1 - y, 1, 1);     // the bottom edge
        drawPart(program_, 0, y, x, 1 - y);     // the left edge
        drawPart(program_, 1 - x, y, 1, 1 - y); // the right edge
        return;
    }
    // A square rectangle on whole pixels (a text) has no edge to smooth.
    auto whole = [](float v) { return std::floor(v) == v; };
    bool plain =
        radius <= 0 && style.borderWidth <= 0 && whole(px.x) && whole(px.y) && whole(px.width) && whole(px.height);
    ShaderProgram& program = plain ? plain_ : program_;
    use(program, px, style, uvOrigin, uvSize);
    drawPart(program, 0, 0, 1, 1);
}

// Uniforms keep their values between draws, so the whole style is set again here, or one rectangle
// would inherit from the last. drawPart relies on this having run for the same program.
void UiPainter::use(ShaderProgram& program, const UiRect::Box& px, const RectStyle& style, Vec2 uvOrigin, Vec2 uvSize) {
    program.use();
    program.set("uRect", px.x, px.y, px.width, px.height);
    program.set("uUvRect", uvOrigin.x, uvOrigin.y, uvSize.x, uvSize.y);
    program.set("uColor", style.color);
    program.set("uBorderColor", style.borderColor);
    program.set("uBorder", style.borderWidth * scale_);
    program.set("uRadius", style.radius * scale_);
    program.set("uGradient", style.gradient);
    program.set("uFillMethod", static_cast<int>(style.fill));
    program.set("uFillAmount", style.fillAmount);
    program.set("uTextured", style.texture ? 1.0f : 0.0f);
    float turn = style.rotation * kDegToRad;
    program.set("uTurn", Vec2{std::cos(turn), std::sin(turn)});
}

void UiPainter::drawPart(ShaderProgram& program, float left, float top, float right, float bottom) {
    program.set("uPart", left, top, right, bottom);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Measuring renders the text and leaves it in the texture cache, so it needs the GL context and
// the scale from begin. Empty or undrawable text measures zero.
Vec2 UiPainter::measure(std::string_view text, float fontSize, bool bold) {
    const Texture* t = text_.render(text, static_cast<int>(std::lround(fontSize * scale_)), bold, 0, TextAlign::Left);
    return t ? Vec2{static_cast<float>(t->width) / scale_, static_cast<float>(t->height) / scale_} : Vec2{};
}

void UiPainter::text(const UiRect::Box& box, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.color.a <= 0) return;
    int size = static_cast<int>(std::lround(style.fontSize * scale_));
    // At least one pixel, because a wrap width of 0 would turn wrapping off.
    float boxWidth = std::max(1.0f, box.width * scale_), boxHeight = std::max(1.0f, box.height * scale_);
    const Texture* t = nullptr;
    if (style.shrinkToFit) {
        const TextLines& lines = text_.layout(text, boxWidth, boxHeight, size, style.bold);
        // The layout has already broken the lines, so they are rendered with no wrap width.
        t = text_.render(lines.joined(), lines.pixelSize, style.bold, 0, style.align);
    } else {
        t = text_.render(text, size, style.bold, static_cast<int>(boxWidth), style.align);
    }
    if (!t) return;
    float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    // What the fonts draw may come out a pixel wider than they measured it: kept inside.
    if (style.shrinkToFit && w > boxWidth) {
        // Height shrinks with width to keep the letters' proportions: 203 x 40 in a box 200 wide
        // becomes 200 x about 39.4.
        h *= boxWidth / w;
        w = boxWidth;
    }
    float left = box.x * scale_;
    float right = (box.x + box.width) * scale_;
    float x = style.align == TextAlign::Left    ? left
              : style.align == TextAlign::Right ? right - w
                                                : (left + right - w) / 2;
    // Text taller than its box sticks out equally above and below, apart from rounding.
    float y = (box.y + box.height / 2) * scale_ - h / 2;
    RectStyle ink;
    ink.color = style.color;
    ink.texture = t;
    // Whole-pixel positions keep the glyphs sharp and let quad pick the plain program when the
    // size is whole too.
    quad({std::round(x), std::round(y), w, h}, ink);
}

} // namespace wm
