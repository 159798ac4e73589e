/*
 * Checks the loading screen's timeline by putting a recording ads service in place of the
 * harness's own. Every request becomes a line of text holding its name, whether the artwork was
 * visible and the game time. One comparison of the list therefore covers order, timing and
 * visibility together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuScenes.h"

namespace wm {
namespace {

using test::MenuScenes;

// An ads service that writes down each request with whether the loading artwork was on
// screen at that moment.
class AdsLog final : public AdsService {
public:
    explicit AdsLog(Engine& engine) : engine_(engine) {}
    void initialize() override { note("initialize"); }
    void showBanner(BannerPosition, BannerType) override { note("banner"); }
    void hideBanner() override { note("hide banner"); }
    void showMediumRectangle(BannerPosition) override { note("mrec"); }
    void hideMediumRectangle() override { note("hide mrec"); }
    [[nodiscard]] bool interstitialReady() const override { return false; }
    void showInterstitial() override { note("interstitial"); }
    [[nodiscard]] bool appOpenReady() const override { return appOpenIsReady; }
    void showAppOpen() override { note("app open"); }
    [[nodiscard]] bool rewardedReady() const override { return false; }
    // The callback is dropped, so a caller waiting for a reward result would get none.
    void showRewarded(std::function<void(bool)>) override { note("rewarded"); }

    bool appOpenIsReady = false;
    std::vector<std::string> requests;

private:
    void note(const std::string& request) {
        Scene* scene = engine_.scene();
        // With no current scene the artwork counts as absent.
        bool artwork = scene && isShown(scene->find("/Artwork"));
        // Adding 0.5 before the cut rounds to the nearest tenth, so frame times that sum to 5.999
        // still give 60.
        requests.push_back(request + (artwork ? "" : " (no artwork)") + " at " +
                           std::to_string(static_cast<int>(engine_.clock().gameTime() * 10 + 0.5)));
    }
    Engine& engine_;
};

// Tenths of a second of game time follow each request.
TEST(FirstLoading, ArtworkFirstThenTheAdsInTheirOrderAndTheMenuAtSixAndAHalfSeconds) {
    for (bool appOpen : {false, true}) {
        MenuScenes m;
        AdsLog ads(m.engine);
        ads.appOpenIsReady = appOpen;
        // Set before the load, because the first request is already expected at time 0.
        m.engine.services().ads = &ads;
        m.load("Loading");
        // The two steps bracket the change of scene: still loading at 6.45 seconds, in the menu by
        // 6.55.
        m.seconds(6.45f);
        EXPECT_EQ(m.scene().name(), "Loading");
        m.seconds(0.1f);
        EXPECT_EQ(m.scene().name(), "MainMenu");
        // A line without the "(no artwork)" mark also asserts that the artwork was on screen.
        std::vector<std::string> expected{"initialize at 0", "mrec at 20", "hide mrec at 60"};
        if (appOpen) expected.emplace_back("app open at 60");
        expected.emplace_back("banner (no artwork) at 65"); // the main menu's own
        EXPECT_EQ(ads.requests, expected);
    }
}

TEST(FirstLoading, AStoppedClockHoldsTheLoadingScreen) {
    MenuScenes m;
    m.load("Loading");
    // Ten seconds would be well past both the rectangle at 2 seconds and the menu at 6.5, but at
    // scale 0 no game time passes and neither comes.
    m.engine.clock().setTimeScale(0);
    m.seconds(10);
    EXPECT_EQ(m.scene().name(), "Loading");
    EXPECT_FALSE(m.services.ads.mediumRectangleShown);
}

} // namespace
} // namespace wm
