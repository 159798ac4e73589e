#pragma once

#include "platform/ui/UiRect.h"

namespace wm {

class Scene;
class GameObject;
class Button;
class Image;
class TextureCache;
class UiPainter;

// Draws the UI widgets of a scene in scene order (later is on top): images with their
// fill, buttons in their normal, hover, pressed and unusable looks, text inputs with a
// caret while focused, and labels; the widgets of a WorldCanvas where the camera sees it;
// a UiGroup's widgets faded with it.
class UiRenderer {
public:
    UiRenderer(UiPainter& painter, TextureCache& textures) : painter_(painter), textures_(textures) {}

    // `focused` is the button the keyboard would click (outlined), or nullptr;
    // `seconds` is real time, for the caret's blink.
    void draw(const Scene& scene, const Button* focused, double seconds);

private:
    // `alpha`: the fade of the groups (UiGroup) above it.
    void visit(const GameObject& object, float alpha);
    void drawObject(const GameObject& object, float alpha);
    void paintImage(const Image& image, const UiRect::Box& box, Color tint);

    UiPainter& painter_;
    TextureCache& textures_;
    const Button* focused_ = nullptr;
    double seconds_ = 0;
};

} // namespace wm
