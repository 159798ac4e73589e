/*
 * Drives the demo ads by hand, without a window or a real clock: time passes through advance, and
 * input arrives as a press at a canvas point or as back. A full-screen ad takes presses until its
 * close button or back ends it, and closing a rewarded video answers its callback with whether it
 * ran long enough. Banners and the medium rectangle take just the presses inside their own boxes.
 * The last test checks the ad service that shows nothing.
 */
#include <gtest/gtest.h>

#include <optional>

#include "backends/sdl/DemoAds.h"
#include "backends/sdl/NoAds.h"

namespace wm {
namespace {

constexpr Vec2 kCanvas{1280, 720};

// Asks DemoAds for the box, so the presses follow the button if its layout changes.
Vec2 closeButton() { return DemoAds::closeButtonBox(kCanvas).center(); }

TEST(DemoAds, RewardedVideoPaysOnlyWhenItRanToTheEnd) {
    struct Case {
        float watchedSeconds;
        bool paid;
    };
    // 4.9 and 5.0 seconds stand on either side of the paying limit.
    for (Case c : {Case{0.0f, false}, Case{4.9f, false}, Case{5.0f, true}, Case{12.0f, true}}) {
        DemoAds ads;
        std::optional<bool> result;
        ASSERT_TRUE(ads.rewardedReady());
        ads.showRewarded([&](bool watched) { result = watched; });
        EXPECT_FALSE(ads.rewardedReady());
        // The small slack keeps rounding in the summed t from dropping the last step: 5.0 seconds
        // take 100 steps, 4.9 take 98 and 0 take none.
        for (float t = 0; t + 0.05f <= c.watchedSeconds + 1e-4f; t += 0.05f) ads.advance(0.05f);
        EXPECT_FALSE(result) << "no answer before the video is closed";
        EXPECT_TRUE(ads.press(closeButton(), kCanvas));
        ASSERT_TRUE(result) << c.watchedSeconds;
        EXPECT_EQ(*result, c.paid) << c.watchedSeconds;
        EXPECT_FALSE(ads.fullScreen());
        EXPECT_TRUE(ads.rewardedReady());
    }
}

TEST(DemoAds, FullScreenAdsTakeEveryPressAndCloseOnlyByTheirButtonOrBack) {
    DemoAds ads;
    ads.showInterstitial();
    EXPECT_EQ(ads.showing(), DemoAds::FullScreen::Interstitial);
    EXPECT_FALSE(ads.appOpenReady());
    ads.showAppOpen(); // not ready: nothing changes
    EXPECT_EQ(ads.showing(), DemoAds::FullScreen::Interstitial);
    // The middle of the canvas is not the close button: the ad swallows the press and stays open.
    EXPECT_TRUE(ads.press({640, 360}, kCanvas));
    EXPECT_TRUE(ads.fullScreen());
    EXPECT_TRUE(ads.back());
    EXPECT_FALSE(ads.fullScreen());
    // back returns false once there is no ad to close.
    EXPECT_FALSE(ads.back());
    EXPECT_FALSE(ads.press({640, 360}, kCanvas));

    ads.showAppOpen();
    EXPECT_EQ(ads.showing(), DemoAds::FullScreen::AppOpen);
    EXPECT_TRUE(ads.press(closeButton(), kCanvas));
    EXPECT_FALSE(ads.fullScreen());
}

TEST(DemoAds, ClosingEarlyByBackGivesNoRewardAndACallbackMayShowTheNextAd) {
    DemoAds ads;
    int answers = 0;
    // The interstitial shown from inside the callback must survive the closing of the video. That
    // requires the video to be cleared before its callback runs; clearing it afterwards would wipe
    // out the new ad.
    ads.showRewarded([&](bool watched) {
        ++answers;
        EXPECT_FALSE(watched);
        ads.showInterstitial();
    });
    ads.advance(2);
    EXPECT_TRUE(ads.back());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(ads.showing(), DemoAds::FullScreen::Interstitial);
    // Closing the interstitial must not answer the rewarded callback a second time.
    ads.back();
    EXPECT_EQ(answers, 1);
}

TEST(DemoAds, BannersAndRectangleSitWhereAskedAndTakeTheirPresses) {
    DemoAds ads;
    ads.showBanner(BannerPosition::Top, BannerType::Standard);
    auto top = ads.bannerBox(kCanvas);
    EXPECT_FLOAT_EQ(top.y, 0);
    EXPECT_FLOAT_EQ(top.center().x, 640);
    EXPECT_LT(top.width, kCanvas.x);
    EXPECT_TRUE(ads.press(top.center(), kCanvas));
    EXPECT_FALSE(ads.press({640, 400}, kCanvas));

    ads.showBanner(BannerPosition::Bottom, BannerType::Adaptive);
    auto bottom = ads.bannerBox(kCanvas);
    // y grows downwards, so the lower edge of a bottom banner meets the canvas height, 720.
    EXPECT_FLOAT_EQ(bottom.y + bottom.height, kCanvas.y);
    EXPECT_FLOAT_EQ(bottom.width, kCanvas.x);
    ads.hideBanner();
    EXPECT_FALSE(ads.banner());
    // The box was copied before the banner was hidden, so this presses where it used to be.
    EXPECT_FALSE(ads.press(bottom.center(), kCanvas));

    ads.showMediumRectangle(BannerPosition::Bottom);
    auto box = ads.mediumRectangleBox(kCanvas);
    EXPECT_LE(box.y + box.height, kCanvas.y);
    EXPECT_TRUE(ads.press(box.center(), kCanvas));
    ads.hideMediumRectangle();
    EXPECT_FALSE(ads.press(box.center(), kCanvas));
}

TEST(NoAds, NothingIsEverReadyAndNoRewardArrives) {
    NoAds ads;
    ads.initialize();
    EXPECT_FALSE(ads.interstitialReady());
    EXPECT_FALSE(ads.appOpenReady());
    EXPECT_FALSE(ads.rewardedReady());
    bool called = false;
    // The callback is dropped, not answered with false.
    ads.showRewarded([&](bool) { called = true; });
    EXPECT_FALSE(called);
}

} // namespace
} // namespace wm
