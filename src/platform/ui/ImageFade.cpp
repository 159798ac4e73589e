#include "platform/ui/ImageFade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Format.h"
#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

namespace wm {

void ImageFade::awake() {
    image_ = gameObject().getComponent<Image>();
    if (!image_) log("ImageFade on " + gameObject().path() + ": no Image to fade");
    else ownAlpha_ = image_->color.a;
    if (duration <= 0)
        log("ImageFade on " + gameObject().path() + ": duration " + formatGeneral(duration) +
            " is not above 0; the image does not fade");
}

void ImageFade::onEnable() {
    elapsed_ = 0;
    showAlpha();
}

void ImageFade::update() {
    elapsed_ += clock().deltaTime();
    showAlpha();
}

void ImageFade::onDisable() {
    if (image_) image_->color.a = ownAlpha_;
}

// The square of a sine over the share of the time gone: clear at both ends, full half
// way, and easing at each turn.
void ImageFade::showAlpha() {
    if (!image_) return;
    if (duration <= 0) {
        image_->color.a = ownAlpha_;
        return;
    }
    float share = std::clamp(elapsed_ / duration, 0.0f, 1.0f);
    float wave = std::sin(std::numbers::pi_v<float> * share);
    image_->color.a = ownAlpha_ * wave * wave;
}

void ImageFade::reflect(Reflect<ImageFade>& r) { WM_FIELD(r, duration); }

} // namespace wm
