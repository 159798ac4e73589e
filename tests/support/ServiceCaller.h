#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wm {
template <class C> class Reflect;
}

namespace wm::lab {

// Calls every outside service the way game components do: ads (banner, medium
// rectangle, interstitial, app-open, rewarded video with its callback), analytics,
// links, graphics quality and quit, and saves what the clock and the random source say.
class ServiceCaller : public Component {
public:
    WM_COMPONENT(ServiceCaller);

    int reward = 10; // coins a watched video pays into "Reward"

    void ShowBanner();
    void HideBanner();
    void ShowMrec();
    void HideMrec();
    void ShowInterstitial();
    void ShowAppOpen();
    void WatchVideo();
    void ReportStart(std::string text);
    void ReportComplete(std::string text);
    void OpenLink(int link);
    void SetQuality(int level);
    void Quit();
    void StampNow();
    void Roll();

    static void reflect(Reflect<ServiceCaller>& r);
};

} // namespace wm::lab
