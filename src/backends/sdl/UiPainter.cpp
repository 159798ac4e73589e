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
    scale_ = std::max(1, height) / kCanvasHeight;
    canvas_ = {static_cast<float>(width) / scale_, kCanvasHeight};
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
    program_.use();
    program_.set("uScreen", Vec2{static_cast<float>(width), static_cast<float>(height)});
    program_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    return canvas_;
}

void UiPainter::end() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void UiPainter::rect(const UiRect::Box& box, const RectStyle& style) {
    if (box.width <= 0 || box.height <= 0) return;
    quad({box.x * scale_, box.y * scale_, box.width * scale_, box.height * scale_}, style);
}

void UiPainter::quad(const UiRect::Box& px, const RectStyle& style, Vec2 uvOrigin, Vec2 uvSize) {
    program_.set("uRect", px.x, px.y, px.width, px.height);
    program_.set("uUvRect", uvOrigin.x, uvOrigin.y, uvSize.x, uvSize.y);
    program_.set("uColor", style.color);
    program_.set("uBorderColor", style.borderColor);
    program_.set("uBorder", style.borderWidth * scale_);
    program_.set("uRadius", style.radius * scale_);
    program_.set("uGradient", style.gradient);
    program_.set("uFillMethod", static_cast<int>(style.fill));
    program_.set("uFillAmount", style.fillAmount);
    program_.set("uTextured", style.texture ? 1.0f : 0.0f);
    float turn = style.rotation * kDegToRad;
    program_.set("uTurn", Vec2{std::cos(turn), std::sin(turn)});
    glBindTexture(GL_TEXTURE_2D, style.texture ? style.texture->id : 0);
    if (!opaqueInside(style) || !drawInsideUnblended(px, style)) drawPart(0, 0, 1, 1);
}

void UiPainter::drawPart(float left, float top, float right, float bottom) {
    program_.set("uPart", left, top, right, bottom);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

bool UiPainter::opaqueInside(const RectStyle& style) {
    return style.color.a >= 1 && !style.texture && style.fill == FillMethod::None && style.rotation == 0 &&
           (style.borderWidth <= 0 || style.borderColor.a >= 1);
}

// Inside its rounded edge, and a pixel of its smoothing, an opaque rectangle covers what
// is under it: drawn there without blending, the same pixels come out for less work.
bool UiPainter::drawInsideUnblended(const UiRect::Box& px, const RectStyle& style) {
    constexpr float kLeastInside = 48; // pixels across: smaller ones are not worth the draws
    float rim = std::min(style.radius * scale_, std::min(px.width, px.height) * 0.5f) + 1.5f;
    if (px.width - 2 * rim < kLeastInside || px.height - 2 * rim < kLeastInside) return false;
    float x = rim / px.width, y = rim / px.height;
    glDisable(GL_BLEND);
    drawPart(x, y, 1 - x, 1 - y);
    glEnable(GL_BLEND);
    drawPart(0, 0, 1, y);         // the top edge
    drawPart(0, 1 - y, 1, 1);     // the bottom edge
    drawPart(0, y, x, 1 - y);     // the left edge
    drawPart(1 - x, y, 1, 1 - y); // the right edge
    return true;
}

Vec2 UiPainter::measure(std::string_view text, float fontSize, bool bold) {
    const Texture* t = text_.render(text, static_cast<int>(std::lround(fontSize * scale_)), bold, 0, TextAlign::Left);
    return t ? Vec2{static_cast<float>(t->width) / scale_, static_cast<float>(t->height) / scale_} : Vec2{};
}

void UiPainter::text(const UiRect::Box& box, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.color.a <= 0) return;
    int size = static_cast<int>(std::lround(style.fontSize * scale_));
    float boxWidth = std::max(1.0f, box.width * scale_), boxHeight = std::max(1.0f, box.height * scale_);
    const Texture* t = nullptr;
    if (style.shrinkToFit) {
        const TextLines& lines = text_.layout(text, boxWidth, boxHeight, size, style.bold);
        t = text_.render(lines.joined(), lines.pixelSize, style.bold, 0, style.align);
    } else {
        t = text_.render(text, size, style.bold, static_cast<int>(boxWidth), style.align);
    }
    if (!t) return;
    float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    // What the fonts draw may come out a pixel wider than they measured it: kept inside.
    if (style.shrinkToFit && w > boxWidth) {
        h *= boxWidth / w;
        w = boxWidth;
    }
    float left = box.x * scale_;
    float right = (box.x + box.width) * scale_;
    float x = style.align == TextAlign::Left    ? left
              : style.align == TextAlign::Right ? right - w
                                                : (left + right - w) / 2;
    float y = (box.y + box.height / 2) * scale_ - h / 2;
    RectStyle ink;
    ink.color = style.color;
    ink.texture = t;
    quad({std::round(x), std::round(y), w, h}, ink);
}

} // namespace wm
