#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"

namespace wm {

template <class C> class Reflect;

class Label;

// What a counter counts: one of the player's stored amounts.
enum class StoredAmount { Coins, Diamonds };
template <> struct EnumNames<StoredAmount> {
    static constexpr std::string_view name = "StoredAmount";
    static constexpr std::array values{"Coins", "Diamonds"};
};

// A counter of the screen (the coins of a HUD or a top bar, the diamonds) that always
// shows what is stored: whatever changes the stored amount (a reward, a purchase, an
// upgrade, a quest collected, a video watched), the number changes in the same frame and
// swells and settles again; on a gain a copy of `Gain` ("+100") floats up from it. The
// rules still write the label; the counter only puts right a number they left behind.
class StoredCounter : public Component {
public:
    WM_COMPONENT(StoredCounter);

    StoredAmount counts = StoredAmount::Coins;
    Label* Amount = nullptr;    // the counter's number
    GameObject* Gain = nullptr; // the template of the "+N" label, beside the counter; may be empty
    float pulseSeconds = 0.45f; // real time of one swell
    float pulseScale = 1.35f;   // the number's size at the top of the swell

    // Shows the stored amount, without a swell.
    void start() override;
    // Notices a change of the stored amount, shows it and animates.
    void update() override;

    static void reflect(Reflect<StoredCounter>& r);

private:
    [[nodiscard]] int stored() const;
    void display(int amount);
    void floatGain(long long amount);

    int shown_ = 0;
    float fontSize_ = 0;
    float pulseAge_ = -1; // real seconds into the swell; negative: none
};

} // namespace wm
