#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace wm {

template <class C> class Reflect;

// The loading screen shown at launch: the artwork at once, the ads service started, a
// medium-rectangle ad and then an app-open ad, and the main menu 6.5 s later.
class FirstLoadingScript : public Component {
public:
    WM_COMPONENT(FirstLoadingScript);

    GameObject* FirstLoad = nullptr; // the loading screen's content

    // Starts the loading sequence, then the ads service.
    void start() override;

    void ShowMRecAD();
    void ShowAppOpenAdWithDelay();
    void ShowBannerADMM();

    static void reflect(Reflect<FirstLoadingScript>& r);

private:
    Sequence LoadingSequence();
};

} // namespace wm
