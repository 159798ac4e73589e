/*
 * Polls the stored coins each frame and animates their rises, so whatever pays need not call it.
 * `start` takes the baseline for both the coins and the font size, which every later swell is
 * scaled from.
 */
#include "gameplay/CashPulse.h"

#include <cmath>
#include <string>

#include "gameplay/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"

namespace wm {

void CashPulse::start() {
    shownCash_ = services().store->getInt(keys::Cash, keys::kDefaultCash);
    if (Amount) fontSize_ = Amount->fontSize;
}

void CashPulse::update() {
    int cash = services().store->getInt(keys::Cash, keys::kDefaultCash);
    if (cash > shownCash_) {
        floatGain(static_cast<long long>(cash) - shownCash_);
        pulseAge_ = 0;
    }
    // Updated on a fall too, so spending shows nothing and the next gain is measured from the
    // lower total: 500, 300, 400 floats "+100".
    shownCash_ = cash;
    if (pulseAge_ < 0 || !Amount) return;
    pulseAge_ += clock().realDeltaTime();
    float done = pulseSeconds > 0 ? pulseAge_ / pulseSeconds : 1.0f;
    if (done >= 1) pulseAge_ = -1;
    // Half a sine wave: 0.225 s into a 0.45 s pulse gives 1 and the full `pulseScale`, while the
    // last frame uses exactly 0 to restore the original size.
    float swell = done >= 1 ? 0.0f : std::sin(done * kPi);
    Amount->fontSize = fontSize_ * (1 + (pulseScale - 1) * swell);
}

void CashPulse::floatGain(long long amount) {
    if (!Gain) return;
    GameObject& gain = scene().instantiate(*Gain, Gain->parent());
    showText(gain.getComponent<Label>(), "+" + std::to_string(amount));
    show(&gain);
}

void CashPulse::reflect(Reflect<CashPulse>& r) {
    WM_FIELD(r, Amount);
    WM_FIELD(r, Gain);
    WM_FIELD(r, pulseSeconds);
    WM_FIELD(r, pulseScale);
}

} // namespace wm
