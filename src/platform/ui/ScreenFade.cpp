/*
 * Drives an image's alpha from a linear level that each update raises, holds or lowers by game
 * time. The image and its starting alpha are read once on waking; after that showAlpha overwrites
 * the alpha from the level every frame.
 */
#include "platform/ui/ScreenFade.h"

#include <algorithm>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

namespace wm {

namespace {

// Moves `level` by `seconds` of a ramp that takes `across` seconds; none is a step.
float ramp(float level, float seconds, float across, float direction) {
    float step = across > 0 ? seconds / across : 1.0f;
    return std::clamp(level + direction * step, 0.0f, 1.0f);
}

} // namespace

void ScreenFade::awake() {
    image_ = gameObject().getComponent<Image>();
    if (!image_) log("ScreenFade on " + gameObject().path() + ": no Image to fade");
    else ownAlpha_ = image_->color.a;
    // Must follow the reading of the alpha, because it writes 0 over it.
    showAlpha();
}

void ScreenFade::update() {
    float seconds = clock().deltaTime();
    if (covered()) {
        level_ = ramp(level_, seconds, fadeIn, 1);
        // Refilled on every covered frame, so the hold counts from the last one; a fade cut short
        // holds at the level it had reached.
        holdLeft_ = hold;
    } else if (holdLeft_ > 0) {
        holdLeft_ -= seconds;
    } else {
        level_ = ramp(level_, seconds, fadeOut, -1);
    }
    showAlpha();
}

bool ScreenFade::covered() const {
    return std::any_of(covers.begin(), covers.end(), [](const GameObject* cover) { return isShown(cover); });
}

// Smoothstep: slow off the mark and into full.
void ScreenFade::showAlpha() {
    // At level_ 0.25 the share is 0.0625 * 2.5, about 0.16 of the image's own alpha.
    if (image_) image_->color.a = ownAlpha_ * level_ * level_ * (3 - 2 * level_);
}

void ScreenFade::reflect(Reflect<ScreenFade>& r) {
    WM_FIELD(r, covers);
    WM_FIELD(r, fadeIn);
    WM_FIELD(r, hold);
    WM_FIELD(r, fadeOut);
}

} // namespace wm
