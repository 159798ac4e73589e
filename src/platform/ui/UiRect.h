#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"

namespace wm {

template <class C> class Reflect;

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch };
template <> struct EnumNames<Anchor> {
    static constexpr std::string_view name = "Anchor";
    static constexpr std::array values{"TopLeft", "Top",        "TopRight", "Left",        "Center",
                                       "Right",   "BottomLeft", "Bottom",   "BottomRight", "Stretch"};
};

// A rectangle of the UI canvas (canvas units: 720 high, origin top-left, y down).
// `position` is the offset of the rectangle's centre from its anchor point on the parent
// rectangle (the whole canvas when no parent has a UiRect). A stretched rectangle fills
// its parent less `size`, its top-left corner moved by `position`. Below a WorldCanvas
// the parent rectangle is where the camera sees that canvas.
class UiRect final : public Component {
public:
    WM_COMPONENT(UiRect);

    Anchor anchor = Anchor::Center;
    Vec2 position; // the anchored position
    Vec2 size{100, 100};

    struct Box {
        float x = 0, y = 0, width = 0, height = 0; // top-left corner and size
        [[nodiscard]] bool contains(Vec2 p) const {
            return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
        }
        [[nodiscard]] Vec2 center() const { return {x + width / 2, y + height / 2}; }
    };
    // The rectangle on the canvas, after every parent rectangle.
    [[nodiscard]] Box canvasBox() const;
    // The anchored position that puts the centre at a canvas point.
    [[nodiscard]] Vec2 anchoredPositionFor(Vec2 canvasPoint) const;

    static void reflect(Reflect<UiRect>& r);

private:
    [[nodiscard]] Box parentBox() const;
};

// Rectangle of an object's UiRect, or of the whole canvas when it has none.
[[nodiscard]] UiRect::Box canvasBoxOf(const GameObject& object);

} // namespace wm
