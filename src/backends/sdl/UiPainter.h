#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace wm {

class ShaderProgram;
class TextRenderer;
struct Texture;

// How a rectangle of the canvas is filled.
struct RectStyle {
    Color color{1, 1, 1, 1};
    float radius = 0; // rounded corners, canvas units
    Color borderColor{0, 0, 0, 0};
    float borderWidth = 0; // canvas units, inside the rectangle
    float gradient = 0;    // lighter at the top, darker at the bottom
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    const Texture* texture = nullptr;
    float rotation = 0; // degrees clockwise about the rectangle's centre
};

struct TextStyle {
    float fontSize = 32; // canvas units
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // Set into the box in whole words, smaller when it would overflow it (layOutText);
    // otherwise wrapped at the box's width at its own size.
    bool shrinkToFit = true;
};

// Draws rectangles and text on the UI canvas (720 units high, as wide as the window's
// aspect, origin top-left) over whatever the window holds.
class UiPainter {
public:
    // `program` draws every rectangle as RectStyle says, `plain` the colour and texture
    // alone (the inside of a rectangle, a text).
    UiPainter(ShaderProgram& program, ShaderProgram& plain, TextRenderer& text)
        : program_(program), plain_(plain), text_(text) {}

    // Starts drawing on a window of `width` x `height` pixels; returns the canvas size.
    Vec2 begin(int width, int height);
    void end();

    void rect(const UiRect::Box& box, const RectStyle& style);
    // Text inside the box, centred vertically.
    void text(const UiRect::Box& box, std::string_view text, const TextStyle& style);
    // Width and height in canvas units that the text takes (unwrapped).
    [[nodiscard]] Vec2 measure(std::string_view text, float fontSize, bool bold);

    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] Vec2 canvasSize() const { return canvas_; }

private:
    void quad(const UiRect::Box& pixels, const RectStyle& style, Vec2 uvOrigin = {0, 0}, Vec2 uvSize = {1, 1});
    // Makes `program` the one drawing and gives it the rectangle and its style.
    void use(ShaderProgram& program, const UiRect::Box& pixels, const RectStyle& style, Vec2 uvOrigin, Vec2 uvSize);
    // The part of the rectangle between these fractions of its width and height.
    static void drawPart(ShaderProgram& program, float left, float top, float right, float bottom);

    ShaderProgram& program_;
    ShaderProgram& plain_;
    TextRenderer& text_;
    float scale_ = 1;
    Vec2 canvas_{1280, 720};
};

} // namespace wm
