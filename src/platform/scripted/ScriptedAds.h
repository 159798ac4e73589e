/*
 * Keeps the state of ads in plain public fields: a script sets the ready flags, and the show calls
 * update the counters and the current banner. A rewarded video takes two steps: showRewarded
 * stores the callback, and finishRewarded runs it with the outcome. Showing an ad does not clear
 * its ready flag.
 */
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Services.h"

namespace wm {

// An ads service whose readiness a script sets, recording what was shown.
class ScriptedAds final : public AdsService {
public:
    struct Banner {
        BannerPosition position;
        BannerType type;
    };

    void initialize() override { ++initializeCount; }
    void showBanner(BannerPosition position, BannerType type) override { banner = Banner{position, type}; }
    void hideBanner() override { banner.reset(); }
    void showMediumRectangle(BannerPosition) override { mediumRectangleShown = true; }
    void hideMediumRectangle() override { mediumRectangleShown = false; }
    [[nodiscard]] bool interstitialReady() const override { return interstitialIsReady; }
    void showInterstitial() override;
    [[nodiscard]] bool appOpenReady() const override { return appOpenIsReady; }
    void showAppOpen() override;
    [[nodiscard]] bool rewardedReady() const override { return rewardedIsReady; }
    void showRewarded(std::function<void(bool)> onFinished) override;

    // Ends the rewarded video now showing; false when none is showing.
    bool finishRewarded(bool watched);
    // Judged by the stored callback alone, so a video shown with an empty callback is counted but
    // never showing.
    [[nodiscard]] bool rewardedShowing() const { return static_cast<bool>(pendingReward_); }

    bool interstitialIsReady = false;
    bool appOpenIsReady = false;
    bool rewardedIsReady = false;
    // Empty while no banner is up; showing another replaces the first.
    std::optional<Banner> banner;
    bool mediumRectangleShown = false;
    int initializeCount = 0;
    int interstitialsShown = 0;
    int appOpensShown = 0;
    int rewardedShown = 0;

private:
    std::function<void(bool)> pendingReward_;
};

} // namespace wm
