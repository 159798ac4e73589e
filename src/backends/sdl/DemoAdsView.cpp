/*
 * Paints the placeholder ads through the shared UiPainter, reading their state from DemoAds
 * without changing it. draw() works from back to front: the medium rectangle, the banner, then the
 * full-screen ad, whose background covers both. The places of the banner, the rectangle and the
 * close button come from DemoAds, which tests presses against the same boxes. The calls must fall
 * between the painter's begin() and end().
 */
#include "backends/sdl/DemoAdsView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/sdl/DemoAds.h"
#include "backends/sdl/UiPainter.h"

namespace wm {

namespace {
constexpr Color kAdBlue{0.13f, 0.33f, 0.62f, 1};
constexpr Color kAdFrame{1, 1, 1, 0.9f};
constexpr Color kTagYellow{0.98f, 0.80f, 0.18f, 1};

// The small "Ad" tag real ads carry in a corner.
void adTag(UiPainter& p, const UiRect::Box& box) {
    UiRect::Box tag{box.x + 6, box.y + 6, 44, 24};
    p.rect(tag, RectStyle{kTagYellow, 4});
    p.text(tag, "Ad", TextStyle{16, {0.1f, 0.1f, 0.1f, 1}, TextAlign::Center, true, false});
}

void placeholder(UiPainter& p, const UiRect::Box& box, const std::string& title, const std::string& line) {
    RectStyle face{kAdBlue, 8, kAdFrame, 3, 0.3f};
    p.rect(box, face);
    adTag(p, box);
    // Under 120 units there is room for the title only, so banners (75 or 90 high) give it their
    // full height and drop the line. The 375 high rectangle and the 420 high card give 55% to the
    // title and 30% to the line.
    bool small = box.height < 120;
    // The 56 units left free on both sides keep the centred title clear of the tag, which ends at
    // 6 + 44 = 50.
    UiRect::Box top{box.x + 56, box.y, box.width - 112, small ? box.height : box.height * 0.55f};
    p.text(top, title, TextStyle{small ? 24.0f : 34.0f, {1, 1, 1, 1}, TextAlign::Center, true});
    if (!small)
        p.text({box.x + 20, box.y + box.height * 0.55f, box.width - 40, box.height * 0.3f}, line,
               TextStyle{22, {0.85f, 0.9f, 1, 1}});
}
} // namespace

void DemoAdsView::draw(const DemoAds& ads, double seconds) {
    Vec2 canvas = painter_.canvasSize();
    if (ads.mediumRectangle())
        placeholder(painter_, ads.mediumRectangleBox(canvas), "Demo medium rectangle", "300 x 250 ad placement");
    if (ads.banner())
        placeholder(painter_, ads.bannerBox(canvas),
                    ads.banner()->type == BannerType::Adaptive ? "Demo adaptive banner" : "Demo banner", "");
    if (ads.fullScreen()) fullScreen(ads, seconds);
}

void DemoAdsView::fullScreen(const DemoAds& ads, double seconds) {
    Vec2 canvas = painter_.canvasSize();
    UiRect::Box all{0, 0, canvas.x, canvas.y};
    painter_.rect(all, RectStyle{{0.05f, 0.09f, 0.16f, 1}, 0, {}, 0, 0.4f});
    UiRect::Box card{canvas.x / 2 - 380, canvas.y / 2 - 210, 760, 420};
    std::string title, line;
    switch (ads.showing()) {
    case DemoAds::FullScreen::Interstitial:
        title = "Demo interstitial ad";
        line = "A full-screen ad between screens. Close it to go on.";
        break;
    case DemoAds::FullScreen::AppOpen:
        title = "Demo app-open ad";
        line = "Shown while the game starts. Close it to go on.";
        break;
    case DemoAds::FullScreen::Rewarded: {
        title = "Demo rewarded video";
        // Rounded up, so the count starts at 5 and shows 1 during the last second: after 4.2 s,
        // ceil(0.8) = 1. It does not reach 0 before the reward text replaces it.
        int left = static_cast<int>(std::ceil(DemoAds::kRewardedSeconds - ads.rewardedElapsed()));
        line = ads.rewardEarned()
                   ? "Reward earned! Close the video to collect it."
                   : "Reward in " + std::to_string(std::max(left, 1)) + " s - closing now gives no reward.";
        break;
    }
    case DemoAds::FullScreen::None: return;
    }
    placeholder(painter_, card, title, line);
    if (ads.showing() == DemoAds::FullScreen::Rewarded) {
        // The "video": a progress bar and a bouncing ball.
        float done = std::min(1.0f, ads.rewardedElapsed() / DemoAds::kRewardedSeconds);
        UiRect::Box track{card.x + 60, card.y + card.height - 60, card.width - 120, 18};
        painter_.rect(track, RectStyle{{1, 1, 1, 0.25f}, 9});
        RectStyle bar{kTagYellow, 9};
        bar.fill = FillMethod::Horizontal;
        // done is capped at 1 because the elapsed time keeps growing until the video is closed.
        bar.fillAmount = done;
        painter_.rect(track, bar);
        // The absolute sine runs between 0 and 1, so the ball rises at most 50 units and lands
        // every pi / 4, about 0.79 s.
        float bounce = static_cast<float>(std::abs(std::sin(seconds * 4.0)));
        // The ball's centre is at card.x + 60 + 640 * done, so it travels exactly from one end of
        // the track to the other.
        painter_.rect({card.x + 40 + (card.width - 120) * done, card.y + 150 - 50 * bounce, 40, 40},
                      RectStyle{{1, 1, 1, 0.85f}, 20});
    }
    UiRect::Box close = DemoAds::closeButtonBox(canvas);
    painter_.rect(close, RectStyle{{0, 0, 0, 0.6f}, close.width / 2, {1, 1, 1, 0.9f}, 3});
    painter_.text(close, "X", TextStyle{34, {1, 1, 1, 1}, TextAlign::Center, true, false});
}

} // namespace wm
