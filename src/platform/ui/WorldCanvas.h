#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace wm {

template <class C> class Reflect;

// A small canvas standing in the 3D world, for bars and labels over characters: the
// widgets below it are laid out in a rectangle of `size` world units centred on this
// object as the active camera sees it, so they always face the camera and shrink with
// distance. Behind the camera or beyond `maxDistance` it is off the screen and its
// widgets are not drawn.
class WorldCanvas final : public Component {
public:
    WM_COMPONENT(WorldCanvas);

    Vec2 size{1.0f, 0.15f}; // world units
    float maxDistance = 40.0f;

    // Where the active camera sees the rectangle now, in canvas units; an empty box at the
    // canvas origin while it is off the screen.
    [[nodiscard]] UiRect::Box canvasBox() const;
    [[nodiscard]] bool onScreen() const { return canvasBox().width > 0; }

    static void reflect(Reflect<WorldCanvas>& r);

private:
    [[nodiscard]] UiRect::Box project() const;

    // The box of the frame it was last worked out in: the UI of a frame asks for it often.
    mutable long boxFrame_ = -1;
    mutable UiRect::Box box_;
};

} // namespace wm
