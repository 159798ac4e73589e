#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "MenuScenes.h"
#include "gameplay/LevelRules.h"
#include "menus/LevelSelectionScript.h"
#include "platform/ui/UiPulse.h"
#include "platform/ui/UiRect.h"
#include "progress/Keys.h"

namespace wm {
namespace {

using test::MenuScenes;

int locksShown(LevelSelectionScript& levels) {
    int shown = 0;
    for (GameObject* lock : levels.locks) shown += isShown(lock) ? 1 : 0;
    return shown;
}

// The highest unlocked level comes from the store; a value outside 1 to the last level
// (saved by something else) opens the panel without reaching past its last button.
TEST(LevelSelection, LocksEveryLevelAboveTheHighestUnlockedOne) {
    const int last = kLevelCount;
    // A save's number outside 1 to the last level counts as the nearest level.
    const struct {
        int totalLevels;
        int locked;
        int pulsing;
    } cases[]{{1, last - 1, 1}, {2, last - 2, 2},  {last - 1, 1, last - 1}, {last, 0, last},   {last + 1, 0, last},
              {0, last - 1, 1}, {-3, last - 1, 1}, {INT_MIN, last - 1, 1},  {INT_MAX, 0, last}};
    for (const auto& c : cases) {
        MenuScenes m;
        m.store().setInt(keys::Tutorial, 1);
        m.store().setInt(keys::TotalLevels, c.totalLevels);
        m.load("MainMenu");
        show(&m.find("/Canvas/LevelSelection"));
        auto& levels = m.one<LevelSelectionScript>();
        EXPECT_EQ(locksShown(levels), c.locked) << c.totalLevels;
        for (int level = 1; level <= kLevelCount; ++level) {
            auto* pulse = levels.Levels[static_cast<std::size_t>(level - 1)]->getComponent<UiPulse>();
            EXPECT_EQ(pulse->enabled(), level == c.pulsing) << c.totalLevels << " level " << level;
        }
    }
}

// The newest level's button swells and shrinks about the size it rests at, the size of
// every other button and of the lock over it.
TEST(LevelSelection, TheNewestLevelsButtonPulsesAndTheOthersRest) {
    MenuScenes m;
    m.store().setInt(keys::Tutorial, 1);
    m.load("MainMenu");
    show(&m.find("/Canvas/LevelSelection"));
    auto sizeOf = [&](const std::string& path) {
        return m.find("/Canvas/LevelSelection/Levels/" + path).getComponent<UiRect>()->size;
    };
    const Vec2 rest = sizeOf("Level2/Lock");
    m.seconds(0.2f);
    const Vec2 swollen = sizeOf("Level1/Button");
    const float amplitude = m.find("/Canvas/LevelSelection/Levels/Level1/Button").getComponent<UiPulse>()->amplitude;
    EXPECT_NE(swollen, rest);
    EXPECT_NEAR(swollen.x / rest.x, 1, amplitude + 1e-4f) << "it swells about its rest size";
    EXPECT_NEAR(swollen.y / rest.y, swollen.x / rest.x, 1e-4f);
    for (int level = 2; level <= kLevelCount; ++level)
        EXPECT_EQ(sizeOf("Level" + std::to_string(level) + "/Button"), rest) << "level " << level;
}

TEST(LevelSelection, TheChainLoadsTheGameplaySceneWhateverTheAds) {
    for (bool interstitial : {false, true}) {
        MenuScenes m;
        m.services.ads.interstitialIsReady = interstitial;
        m.store().setInt(keys::Tutorial, 1);
        m.load("MainMenu");
        show(&m.find("/Canvas/LevelSelection"));
        m.one<LevelSelectionScript>().LevelButtonClicked(3);
        // The chosen level is stored at the click itself, before the gameplay scene loads.
        EXPECT_EQ(m.store().getInt(keys::CurrentLevel), 3);
        EXPECT_TRUE(m.shown("/Canvas/Loading"));
        // Exactly one delayed call is waiting, so the click has not queued the load twice.
        EXPECT_EQ(m.scene().pendingCalls(), 1u);
        EXPECT_TRUE(m.services.ads.mediumRectangleShown);
        EXPECT_FALSE(m.services.ads.banner.has_value());
        // The load falls between 2.0 and 2.2 seconds after the click, with or without an
        // interstitial.
        m.seconds(2.0f);
        EXPECT_EQ(m.scene().name(), "MainMenu");
        m.seconds(0.2f);
        EXPECT_EQ(m.scene().name(), "Gameplay");
        EXPECT_EQ(m.services.ads.interstitialsShown, interstitial ? 1 : 0);
        EXPECT_FALSE(m.services.ads.mediumRectangleShown) << "the level is not played under the ad";
    }
}

} // namespace
} // namespace wm
