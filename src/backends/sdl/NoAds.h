#pragma once

#include "platform/core/Services.h"

namespace wm {

// The ads service of `--ads none`: nothing is ever ready and nothing shows.
class NoAds final : public AdsService {
public:
    void initialize() override {}
    void showBanner(BannerPosition, BannerType) override {}
    void hideBanner() override {}
    void showMediumRectangle(BannerPosition) override {}
    void hideMediumRectangle() override {}
    [[nodiscard]] bool interstitialReady() const override { return false; }
    void showInterstitial() override {}
    [[nodiscard]] bool appOpenReady() const override { return false; }
    void showAppOpen() override {}
    [[nodiscard]] bool rewardedReady() const override { return false; }
    void showRewarded(std::function<void(bool)>) override {}
};

} // namespace wm
