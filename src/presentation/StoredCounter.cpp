#include "presentation/StoredCounter.h"

#include <cmath>
#include <string>

#include "platform/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"

namespace wm {

int StoredCounter::stored() const {
    Store& store = *services().store;
    return counts == StoredAmount::Diamonds ? store.getInt(keys::Diamond, keys::kDefaultDiamond)
                                            : store.getInt(keys::Cash, keys::kDefaultCash);
}

void StoredCounter::display(int amount) {
    shown_ = amount;
    showText(Amount, std::to_string(amount));
}

void StoredCounter::start() {
    if (Amount) fontSize_ = Amount->fontSize;
    display(stored());
}

void StoredCounter::update() {
    int now = stored();
    if (now != shown_) {
        if (now > shown_) floatGain(static_cast<long long>(now) - shown_);
        pulseAge_ = 0;
    }
    // Also when the amount stayed: a label the rules wrote otherwise shows the truth again.
    display(now);
    if (pulseAge_ < 0 || !Amount) return;
    pulseAge_ += clock().realDeltaTime();
    float done = pulseSeconds > 0 ? pulseAge_ / pulseSeconds : 1.0f;
    if (done >= 1) pulseAge_ = -1;
    float swell = done >= 1 ? 0.0f : std::sin(done * kPi);
    Amount->fontSize = fontSize_ * (1 + (pulseScale - 1) * swell);
}

void StoredCounter::floatGain(long long amount) {
    if (!Gain) return;
    GameObject& gain = scene().instantiate(*Gain, Gain->parent());
    showText(gain.getComponent<Label>(), "+" + std::to_string(amount));
    show(&gain);
}

void StoredCounter::reflect(Reflect<StoredCounter>& r) {
    WM_FIELD(r, counts);
    WM_FIELD(r, Amount);
    WM_FIELD(r, Gain);
    WM_FIELD(r, pulseSeconds);
    WM_FIELD(r, pulseScale);
}

} // namespace wm
