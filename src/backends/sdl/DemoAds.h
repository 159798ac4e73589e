#pragma once

#include <functional>
#include <optional>

#include "platform/core/Services.h"
#include "platform/ui/UiRect.h"

namespace wm {

// The ads service of `--ads demo`: labelled placeholders that the game draws itself
// (DemoAdsView), so that every ad placement and reward flow can be played on the
// desktop. Banners and the medium rectangle sit over the game and take the presses
// that land on them; a full-screen ad (interstitial, app-open, rewarded video) takes
// every press and pauses the game until its close button (or Escape) closes it. The
// rewarded "video" runs 5 seconds of real time and pays only when it ran to the end.
// Everything is ready whenever no full-screen ad is showing.
class DemoAds final : public AdsService {
public:
    enum class FullScreen { None, Interstitial, AppOpen, Rewarded };
    struct Banner {
        BannerPosition position;
        BannerType type;
    };
    static constexpr float kRewardedSeconds = 5.0f;

    void initialize() override { initialized_ = true; }
    void showBanner(BannerPosition position, BannerType type) override { banner_ = Banner{position, type}; }
    void hideBanner() override { banner_.reset(); }
    void showMediumRectangle(BannerPosition position) override { mediumRectangle_ = position; }
    void hideMediumRectangle() override { mediumRectangle_.reset(); }
    [[nodiscard]] bool interstitialReady() const override { return showing_ == FullScreen::None; }
    void showInterstitial() override;
    [[nodiscard]] bool appOpenReady() const override { return showing_ == FullScreen::None; }
    void showAppOpen() override;
    [[nodiscard]] bool rewardedReady() const override { return showing_ == FullScreen::None; }
    void showRewarded(std::function<void(bool watched)> onFinished) override;

    // Real time passing (the video plays on while the game is paused behind it).
    void advance(float realSeconds);
    // A press at a canvas point: true when an ad took it. The close button closes the
    // full-screen ad.
    bool press(Vec2 point, Vec2 canvas);
    // Escape or the back key: closes a full-screen ad; true when there was one.
    bool back();

    [[nodiscard]] FullScreen showing() const { return showing_; }
    [[nodiscard]] bool fullScreen() const { return showing_ != FullScreen::None; }
    [[nodiscard]] const std::optional<Banner>& banner() const { return banner_; }
    [[nodiscard]] const std::optional<BannerPosition>& mediumRectangle() const { return mediumRectangle_; }
    [[nodiscard]] bool initialized() const { return initialized_; }
    // Seconds the rewarded video has played; it is complete at kRewardedSeconds.
    [[nodiscard]] float rewardedElapsed() const { return elapsed_; }
    [[nodiscard]] bool rewardEarned() const { return showing_ == FullScreen::Rewarded && elapsed_ >= kRewardedSeconds; }

    // Where things are on the canvas.
    [[nodiscard]] UiRect::Box bannerBox(Vec2 canvas) const;
    [[nodiscard]] UiRect::Box mediumRectangleBox(Vec2 canvas) const;
    [[nodiscard]] static UiRect::Box closeButtonBox(Vec2 canvas);

private:
    void start(FullScreen kind);
    void close();

    bool initialized_ = false;
    std::optional<Banner> banner_;
    std::optional<BannerPosition> mediumRectangle_;
    FullScreen showing_ = FullScreen::None;
    float elapsed_ = 0;
    std::function<void(bool)> onRewarded_;
};

} // namespace wm
