/*
 * Keeps the state of the placeholder ads and decides which presses they take. The full-screen show
 * calls go through start(), which ignores a request while another full-screen ad is up. advance()
 * adds real time to the ad, and press() or back() end it through close(). Drawing and hit tests
 * share the box functions, so an ad takes presses exactly where it is seen.
 */
#include "backends/sdl/DemoAds.h"

namespace wm {

namespace {
constexpr Vec2 kStandardBanner{480, 75};
constexpr float kAdaptiveBannerHeight = 90;
constexpr Vec2 kMediumRectangle{450, 375};
constexpr float kMargin = 10;
constexpr float kCloseSize = 64;
} // namespace

void DemoAds::start(FullScreen kind) {
    if (showing_ != FullScreen::None) return;
    showing_ = kind;
    elapsed_ = 0;
}

void DemoAds::showInterstitial() { start(FullScreen::Interstitial); }
void DemoAds::showAppOpen() { start(FullScreen::AppOpen); }

void DemoAds::showRewarded(std::function<void(bool)> onFinished) {
    // Tested here as well as in start(): otherwise a refused request would still replace the
    // callback of the video that is playing.
    if (showing_ != FullScreen::None) return;
    start(FullScreen::Rewarded);
    onRewarded_ = std::move(onFinished);
}

void DemoAds::advance(float realSeconds) {
    if (showing_ != FullScreen::None && realSeconds > 0) elapsed_ += realSeconds;
}

void DemoAds::close() {
    // Both are read before the reset below, since rewardEarned() depends on showing_ and elapsed_.
    bool watched = rewardEarned();
    bool rewarded = showing_ == FullScreen::Rewarded;
    showing_ = FullScreen::None;
    elapsed_ = 0;
    // The callback may show another ad: take it out first.
    auto callback = std::move(onRewarded_);
    onRewarded_ = nullptr;
    if (rewarded && callback) callback(watched);
}

bool DemoAds::press(Vec2 point, Vec2 canvas) {
    if (showing_ != FullScreen::None) {
        if (closeButtonBox(canvas).contains(point)) close();
        return true;
    }
    if (banner_ && bannerBox(canvas).contains(point)) return true;
    return mediumRectangle_ && mediumRectangleBox(canvas).contains(point);
}

bool DemoAds::back() {
    if (showing_ == FullScreen::None) return false;
    close();
    return true;
}

UiRect::Box DemoAds::bannerBox(Vec2 canvas) const {
    if (!banner_) return {};
    Vec2 size = banner_->type == BannerType::Adaptive ? Vec2{canvas.x, kAdaptiveBannerHeight} : kStandardBanner;
    // A standard banner at the bottom of a 1280 x 720 canvas gets y = 720 - 75 = 645 and x = (1280
    // - 480) / 2 = 400.
    float y = banner_->position == BannerPosition::Top ? 0 : canvas.y - size.y;
    return {(canvas.x - size.x) / 2, y, size.x, size.y};
}

UiRect::Box DemoAds::mediumRectangleBox(Vec2 canvas) const {
    if (!mediumRectangle_) return {};
    float y = *mediumRectangle_ == BannerPosition::Top ? kMargin : canvas.y - kMargin - kMediumRectangle.y;
    return {(canvas.x - kMediumRectangle.x) / 2, y, kMediumRectangle.x, kMediumRectangle.y};
}

UiRect::Box DemoAds::closeButtonBox(Vec2 canvas) { return {canvas.x - kCloseSize - 24, 24, kCloseSize, kCloseSize}; }

} // namespace wm
