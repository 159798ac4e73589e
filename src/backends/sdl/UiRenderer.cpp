/*
 * Walks the scene tree from its roots and turns the enabled widgets it meets into rectangles and
 * text for the painter. draw keeps the focused button and the time for the whole pass, then visit
 * goes depth first, parent before children, handing the group fade down. drawObject stacks what
 * one object carries in a fixed order: image or button face, focus ring, input field, label.
 */
#include "backends/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/TextureCache.h"
#include "backends/sdl/UiPainter.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/WorldCanvas.h"

namespace wm {

namespace {

constexpr Color kButtonFace{0.18f, 0.52f, 0.27f, 1};
constexpr Color kFocusRing{1.0f, 0.85f, 0.25f, 1};

// Alpha is multiplied like the other channels, so tinting also fades.
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Moves each channel the given share of its way to 1, so 0.6 with amount 0.15 becomes 0.66 and
// nothing passes 1; alpha stays as it is.
Color lighter(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

// The tint of a button's look: unusable, pressed, hovered or normal.
Color buttonTint(const Button& b) {
    // The order decides between states that hold together: unusable wins over pressed, and pressed
    // over hovered.
    if (!b.interactable) return b.disabledColor;
    if (b.pressed()) return b.pressedColor;
    if (b.hovered()) return lighter(b.normalColor, 0.15f);
    return b.normalColor;
}

// Gives nullptr for a missing component and for a disabled one alike, so callers need a single
// test.
template <class T> const T* enabledOn(const GameObject& o) {
    auto* c = o.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

} // namespace

void UiRenderer::draw(const Scene& scene, const Button* focused, double seconds) {
    focused_ = focused;
    seconds_ = seconds;
    for (const GameObject* root : scene.roots()) visit(*root, 1.0f);
}

void UiRenderer::visit(const GameObject& object, float alpha) {
    if (!object.activeSelf() || object.destroyed()) return;
    // A canvas in the world that the camera does not see draws nothing.
    if (const auto* world = enabledOn<WorldCanvas>(object); world && !world->onScreen()) return;
    // A group out of sight draws nothing of itself or below it.
    if (enabledOn<UiGroup>(object)) alpha = groupAlphaOf(object);
    // A group's value has replaced the inherited alpha here, not been multiplied with it.
    // Returning before the child loop skips the whole subtree.
    if (alpha <= 0) return;
    drawObject(object, alpha);
    for (const GameObject* child : object.children()) visit(*child, alpha);
}

void UiRenderer::paintImage(const Image& image, const UiRect::Box& box, Color tint) {
    RectStyle style;
    style.color = times(image.color, tint);
    style.radius = image.cornerRadius;
    style.texture = textures_.get(image.texture);
    style.fill = image.fillMethod;
    style.fillAmount = image.fillAmount();
    style.rotation = image.rotation;
    painter_.rect(box, style);
}

void UiRenderer::drawObject(const GameObject& object, float alpha) {
    const auto* image = enabledOn<Image>(object);
    const auto* button = enabledOn<Button>(object);
    const auto* input = enabledOn<TextInput>(object);
    const auto* label = enabledOn<Label>(object);
    if (!image && !button && !input && !label) return;
    // Worked out only after the test above, so objects without widgets cost no layout.
    UiRect::Box box = canvasBoxOf(object);
    Color tint = button ? buttonTint(*button) : Color{};
    // The fade enters the tint once, for the image and the button face. The ring, field and label
    // do not use the tint and apply alpha themselves.
    tint.a *= alpha;

    // A button with a fully clear image gets no standard face either, because the else branch asks
    // only whether an image exists.
    if (image) {
        if (image->color.a * tint.a > 0) paintImage(*image, box, tint); // a clear one (a fade at rest) draws nothing
    } else if (button) {
        // A button without an image of its own gets the game's standard face.
        RectStyle style;
        style.color = times(kButtonFace, tint);
        // At most half the height, so the corners fit: a box 24 high gets 12, one 40 high gets 16.
        style.radius = std::min(16.0f, box.height / 2);
        style.gradient = 0.35f;
        style.borderColor = {0, 0, 0, 0.25f * tint.a};
        style.borderWidth = 2;
        painter_.rect(box, style);
    }
    // Without the first test, an object with no button would equal a null focused_ and get a ring.
    if (button && button == focused_) {
        RectStyle ring;
        ring.color = {0, 0, 0, 0};
        ring.borderColor = {kFocusRing.r, kFocusRing.g, kFocusRing.b, kFocusRing.a * alpha};
        ring.borderWidth = 4;
        // The ring lies 5 units outside the box on each side, so its corners are rounder than the
        // image's. A standard face 40 high gives min(20, 24) = 20.
        ring.radius = image ? image->cornerRadius + 4 : std::min(20.0f, box.height / 2 + 4);
        painter_.rect({box.x - 5, box.y - 5, box.width + 10, box.height + 10}, ring);
    }
    if (input) {
        RectStyle field;
        field.color = {1, 1, 1, 0.95f * alpha};
        field.radius = 10;
        field.borderWidth = input->focused() ? 3.0f : 2.0f;
        field.borderColor = input->focused() ? Color{0.2f, 0.5f, 0.9f, alpha} : Color{0.55f, 0.55f, 0.55f, alpha};
        painter_.rect(box, field);
        bool empty = input->text.empty();
        TextStyle style{input->fontSize, empty ? Color{0.55f, 0.55f, 0.55f, alpha} : Color{0.1f, 0.1f, 0.1f, alpha},
                        TextAlign::Left, false, true};
        UiRect::Box inner{box.x + 14, box.y, box.width - 28, box.height};
        painter_.text(inner, empty ? input->placeholder : input->text, style);
        // The caret shows for the first 0.55 of every second: at 12.3 s it is drawn, at 12.7 s it
        // is not.
        if (input->focused() && std::fmod(seconds_, 1.0) < 0.55) {
            // With no text the caret stands at the start, in front of the placeholder, whose width
            // does not count.
            float width = empty ? 0.0f : painter_.measure(input->text, input->fontSize, false).x;
            // Capped so that long text cannot push the caret out of the field: in a box 200 wide
            // at x 0, the text area starts at 14 and is 172 wide, so the caret stops at 188.
            float caretX = inner.x + std::min(width, inner.width) + 2;
            painter_.rect({caretX, box.y + box.height * 0.2f, 3, box.height * 0.6f},
                          RectStyle{{0.1f, 0.1f, 0.1f, alpha}});
        }
    }
    if (label) {
        TextStyle style{label->fontSize, label->color, label->align, label->bold, true};
        style.color.a *= alpha;
        // Comes on top of the group fade: an opaque label at alpha 0.5 ends at 0.3.
        if (button && !button->interactable) style.color.a *= 0.6f;
        painter_.text(box, label->text, style);
    }
}

} // namespace wm
