/*
 * Keeps an image's fill share in range and lists the image's fields for reflection.
 */
#include "platform/ui/Image.h"
#include "platform/core/Registry.h"

#include <algorithm>
#include <cmath>

namespace wm {

// NaN is tested first because std::clamp would hand it back unchanged.
void Image::setFillAmount(float amount) { fill_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::reflect(Reflect<Image>& r) {
    WM_FIELD(r, color);
    WM_FILE_FIELD(r, texture, AssetPath);
    WM_FIELD(r, fillMethod);
    WM_FIELD(r, raycastTarget);
    WM_FIELD(r, cornerRadius);
    WM_FIELD(r, rotation);
    WM_PROPERTY(r, fillAmount, setFillAmount);
}

} // namespace wm
