/*
 * Forwards each operation to one of the engine's services, so a script can trigger it by name and
 * check the outcome. Ads that need loading are shown only when they report ready; otherwise the
 * call does nothing. The rewarded video is the one with a second step: its callback pays the
 * reward into the store. The clock and the random source also leave their results there, each
 * under its own key.
 */
#include "ServiceCaller.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"

namespace wm::lab {

namespace {
constexpr const char* kRewardKey = "Reward";
constexpr const char* kStampKey = "Stamp";
constexpr const char* kRollKey = "Roll";
} // namespace

void ServiceCaller::ShowBanner() { services().ads->showBanner(BannerPosition::Bottom, BannerType::Adaptive); }
void ServiceCaller::HideBanner() { services().ads->hideBanner(); }
void ServiceCaller::ShowMrec() { services().ads->showMediumRectangle(BannerPosition::Top); }
void ServiceCaller::HideMrec() { services().ads->hideMediumRectangle(); }

void ServiceCaller::ShowInterstitial() {
    if (services().ads->interstitialReady()) services().ads->showInterstitial();
}

void ServiceCaller::ShowAppOpen() {
    if (services().ads->appOpenReady()) services().ads->showAppOpen();
}

void ServiceCaller::WatchVideo() {
    if (!services().ads->rewardedReady()) return;
    // The callback uses this component and may run after WatchVideo has returned, so it is wrapped
    // in guarded and not passed bare.
    services().ads->showRewarded(guarded([this](bool watched) {
        if (!watched) {
            log("ServiceCaller: video closed early");
            return;
        }
        Store& store = *services().store;
        // The balance is read when the video ends, not when it starts, so changes made meanwhile
        // are kept: 25 saved and a reward of 10 give 35.
        store.setInt(kRewardKey, store.getInt(kRewardKey) + reward);
    }));
}

void ServiceCaller::ReportStart(std::string text) { services().analytics->progression(ProgressionStatus::Start, text); }

void ServiceCaller::ReportComplete(std::string text) {
    services().analytics->progression(ProgressionStatus::Complete, text);
}

void ServiceCaller::OpenLink(int link) {
    // Checked before the cast, so only numbers from 0 up to and including Privacy are opened and
    // others are ignored.
    if (link >= 0 && link <= static_cast<int>(Link::Privacy)) services().links->open(static_cast<Link>(link));
}

void ServiceCaller::SetQuality(int level) { services().app->setQuality(level); }
void ServiceCaller::Quit() { services().app->quit(); }

// Saved as decimal text under a text key, so a reader has to parse it; each call replaces the last
// stamp.
void ServiceCaller::StampNow() { services().store->setText(kStampKey, std::to_string(services().clock->nowTicks())); }

void ServiceCaller::Roll() { services().store->setInt(kRollKey, services().random->range(1, 1001)); }

void ServiceCaller::reflect(Reflect<ServiceCaller>& r) {
    WM_FIELD(r, reward);
    WM_OPERATION(r, ShowBanner);
    WM_OPERATION(r, HideBanner);
    WM_OPERATION(r, ShowMrec);
    WM_OPERATION(r, HideMrec);
    WM_OPERATION(r, ShowInterstitial);
    WM_OPERATION(r, ShowAppOpen);
    WM_OPERATION(r, WatchVideo);
    WM_OPERATION(r, ReportStart);
    WM_OPERATION(r, ReportComplete);
    WM_OPERATION(r, OpenLink);
    WM_OPERATION(r, SetQuality);
    WM_OPERATION(r, Quit);
    WM_OPERATION(r, StampNow);
    WM_OPERATION(r, Roll);
}

} // namespace wm::lab
