#include "presentation/StoredCounter.h"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/ui/Label.h"
#include "progress/Keys.h"

namespace wm {

int StoredCounter::stored() const {
    Store& store = *services().store;
    return counts == StoredAmount::Diamonds ? store.getInt(keys::Diamond, keys::kDefaultDiamond)
                                            : store.getInt(keys::Cash, keys::kDefaultCash);
}

// A label that already shows the amount keeps its text as the rules wrote it (the
// mission's first one has a blank before the number); any other number is put right.
void StoredCounter::display(int amount) {
    shown_ = amount;
    if (!Amount) return;
    std::string number = std::to_string(amount);
    std::string_view text = Amount->text;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text != number) showText(Amount, number);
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
