#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/WildmaneGame.h"
#include "platform/core/MemoryStore.h"
#include "progress/Keys.h"

namespace wm {
namespace {

DesktopGame gameFor(std::vector<std::string_view> args) {
    ParsedCommandLine parsed = parseCommandLine(args);
    EXPECT_EQ(parsed.error, "");
    return wildmaneGame(parsed.options);
}

TEST(WildmaneGame, TheCommandLineChoosesTheFirstScene) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<std::string> name;
        int buildIndex;
    };
    const std::vector<Case> cases{
        {{}, std::nullopt, 0},                                    // the launch scene
        {{"--level", "4"}, std::nullopt, 2},                      // that level in the gameplay scene
        {{"--scene", "MainMenu", "--level", "4"}, "MainMenu", 0}, // the named scene wins
    };
    for (const auto& c : cases) {
        DesktopGame game = gameFor(c.args);
        EXPECT_EQ(game.firstSceneName, c.name);
        EXPECT_EQ(game.firstBuildIndex, c.buildIndex);
        EXPECT_NE(game.registry.find("GameplayHandlerScript"), nullptr);
    }
}

TEST(WildmaneGame, LevelIsStoredAndQualityOverridesTheSavedSettingForThisRunOnly) {
    MemoryStore store;
    store.setInt(keys::CurrentLevel, 2);
    store.setInt(keys::Quality, 3);

    DesktopGame plain = gameFor({});
    plain.prepareStore(store);
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 2);
    EXPECT_EQ(plain.startQuality(store), 3);

    DesktopGame tried = gameFor({"--level", "9", "--quality", "1"});
    tried.prepareStore(store);
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 9);
    EXPECT_EQ(tried.startQuality(store), 1);
    EXPECT_EQ(store.getInt(keys::Quality), 3);
}

// NEXT after a tried level moves on only when that level is the newest unlocked one.
TEST(WildmaneGame, TryingALevelUnlocksTheLevelsUpToItAndNeverLocksAny) {
    struct Case {
        std::optional<int> unlocked; // the stored "totalLevels", if any
        std::string_view level;
        int totalAfter;
    };
    const std::vector<Case> cases{
        {std::nullopt, "7", 7}, // a fresh game
        {3, "7", 7},            // raised to the level tried
        {7, "7", 7},
        {12, "7", 12}, // a replay of an older level keeps what is unlocked
    };
    for (const auto& c : cases) {
        MemoryStore store;
        if (c.unlocked) store.setInt(keys::TotalLevels, *c.unlocked);
        gameFor({"--level", c.level}).prepareStore(store);
        EXPECT_EQ(store.getInt(keys::CurrentLevel), 7);
        EXPECT_EQ(store.getInt(keys::TotalLevels), c.totalAfter) << c.unlocked.value_or(0);
    }
    MemoryStore untouched;
    gameFor({}).prepareStore(untouched);
    EXPECT_FALSE(untouched.find(keys::TotalLevels));
}

TEST(WildmaneGame, WithoutASavedQualityTheDefaultOneIsUsed) {
    MemoryStore store;
    EXPECT_EQ(gameFor({}).startQuality(store), keys::kDefaultQuality);
}

// The menu's settings are what the next launch starts with: a quality level as stored
// (the renderer draws a level it does not have as the nearest one it has) and the sound.
TEST(WildmaneGame, TheNextLaunchStartsWithTheSavedQualityAndSound) {
    MemoryStore store;
    DesktopGame game = gameFor({});
    EXPECT_FALSE(game.startMuted(store));
    store.setInt(keys::Quality, 4);
    store.setInt(keys::Sound, 1);
    EXPECT_EQ(game.startQuality(store), 4);
    EXPECT_TRUE(game.startMuted(store));
    store.setInt(keys::Sound, 0);
    EXPECT_FALSE(game.startMuted(store));
}

} // namespace
} // namespace wm
