/*
 * Swings a widget's size on a sine of the game time since it was enabled, always reckoned from the
 * remembered rest size.
 */
#include "platform/ui/UiPulse.h"

#include <cmath>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiRect.h"

namespace wm {

float UiPulse::swell() const {
    if (period <= 0) return 0;
    // With the default values a quarter of a second gives phase 0.25, sine 1 and a size of 1.08
    // times the rest.
    double phase = (clock().gameTime() - began_) / period;
    return amplitude * static_cast<float>(std::sin(2 * kPi * phase));
}

void UiPulse::onEnable() {
    began_ = clock().gameTime();
    restSize_.reset();
}

void UiPulse::update() {
    auto* rect = gameObject().getComponent<UiRect>();
    if (!rect) return;
    if (!restSize_) restSize_ = rect->size;
    // Scaling the current size instead would pile up frame after frame.
    rect->size = *restSize_ * (1 + swell());
}

void UiPulse::onDisable() {
    auto* rect = gameObject().getComponent<UiRect>();
    if (rect && restSize_) rect->size = *restSize_;
    restSize_.reset();
}

void UiPulse::reflect(Reflect<UiPulse>& r) {
    WM_FIELD(r, amplitude);
    WM_FIELD(r, period);
}

} // namespace wm
