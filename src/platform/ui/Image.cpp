#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace wm {

void Image::setFillAmount(float amount) { fill_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::reflect(Reflect<Image>& r) {
    r.field("color", &Image::color)
        .field("texture", &Image::texture)
        .field("fillMethod", &Image::fillMethod, "FillMethod", {"None", "Horizontal", "Vertical", "Radial"})
        .field("raycastTarget", &Image::raycastTarget)
        .field("cornerRadius", &Image::cornerRadius)
        .property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

} // namespace wm
