#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Label;

// The HUD's coin counter answers every rise of the stored coins: the number swells and
// settles again, and a copy of `Gain` ("+100") floats up from the counter. The counter's
// text itself is written by whatever pays (Cash.h).
class CashPulse : public Component {
public:
    WM_COMPONENT(CashPulse);

    Label* Amount = nullptr;    // the counter's number
    GameObject* Gain = nullptr; // the template of the "+N" label, beside the counter
    float pulseSeconds = 0.45f; // real time of one swell
    float pulseScale = 1.35f;   // the number's size at the top of the swell

    // The coins stored now are the ones shown.
    void start() override;
    // Notices a rise of the stored coins and animates.
    void update() override;

    static void reflect(Reflect<CashPulse>& r);

private:
    void floatGain(long long amount);

    int shownCash_ = 0;
    float fontSize_ = 0;
    float pulseAge_ = -1; // real seconds into the swell; negative: none
};

} // namespace wm
