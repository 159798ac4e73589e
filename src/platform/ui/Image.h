#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"

namespace wm {

template <class C> class Reflect;

enum class FillMethod { None, Horizontal, Vertical, Radial };
template <> struct EnumNames<FillMethod> {
    static constexpr std::string_view name = "FillMethod";
    static constexpr std::array values{"None", "Horizontal", "Vertical", "Radial"};
};

// A coloured or textured rectangle; with a fill method only `fillAmount` (0 to 1) of it
// is drawn, as for bars. An image that is a raycast target blocks the pointer. `rotation`
// turns the picture about the centre of its rectangle as it is drawn (the pointer still
// meets the unturned rectangle), for needles and arrows.
class Image : public Component {
public:
    WM_COMPONENT(Image);

    Color color{1, 1, 1, 1};
    std::string texture;
    FillMethod fillMethod = FillMethod::None;
    bool raycastTarget = true;
    float cornerRadius = 0; // canvas units, for rounded panels
    float rotation = 0;     // degrees, clockwise on the screen

    [[nodiscard]] float fillAmount() const { return fill_; }
    // Clamped into 0..1; NaN counts as 0.
    void setFillAmount(float amount);

    static void reflect(Reflect<Image>& r);

private:
    float fill_ = 1.0f;
};

} // namespace wm
