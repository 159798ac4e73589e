// The play screen gives way to the cut scenes: the HUD and the quest tracker are out of
// sight (their UiGroup) while a cut scene plays, their objects shown and counting on.
#include <gtest/gtest.h>

#include <string>

#include "../menus/MenuScenes.h"
#include "gameplay/LevelRules.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiGroup.h"
#include "platform/world/Collider.h"
#include "platform/world/PhysicsWorld.h"
#include "progress/Keys.h"

namespace wm {
namespace {

const char* const kPlayScreen[] = {"/Canvas/HUD", "/Canvas/DailyQuests"};

// The stored level is set before the scene loads, since the load is what picks it up; the two
// frames let the opening cut scene take the screen.
struct Level : test::MenuScenes {
    explicit Level(int level) {
        store().setInt(keys::CurrentLevel, level);
        store().setInt(keys::TotalLevels, level);
        load("Gameplay");
        frames(2);
    }
    // Fails when the button refuses the click. The ASSERT leaves only this helper, so the calling
    // test carries on after a failure.
    void press(const std::string& path) {
        ASSERT_TRUE(find(path).getComponent<Button>()->click()) << path;
        frames(1);
    }
    // Hands the trigger event straight to the physics world, so the rider need not travel there.
    // Both objects must have a Collider, as the pointers are dereferenced unchecked.
    void touch(const std::string& volume) {
        PhysicsWorld::deliverTriggerEnter(*find("/Rider").getComponent<Collider>(),
                                          *find(volume).getComponent<Collider>());
    }
    // Checks two things apart: the group's alpha, 0 or 1, says whether the player sees the object,
    // while shown must hold in both cases. Switching the objects off would pass the first check
    // and fail the second.
    void expectPlayScreen(bool inSight, const char* when) {
        for (const char* path : kPlayScreen) {
            EXPECT_EQ(groupAlphaOf(find(path)), inSight ? 1 : 0) << path << " " << when;
            EXPECT_TRUE(shown(path)) << path << " runs on " << when;
        }
    }
};

TEST(CutSceneScreen, EveryLevelOpensOnItsCutSceneWithNoHudOrQuestsOverIt) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Level s(level);
        ASSERT_TRUE(s.shown("/CutSceneCamera/CutScenes"));
        s.expectPlayScreen(false, "during the cut scene");
        s.press("/CutSceneCamera/CutScenes/SkipBtn");
        s.expectPlayScreen(true, "once it is skipped");
    }
}

TEST(CutSceneScreen, LevelTwosSceneAfterTheNamingHasNoHudOrQuestsOverIt) {
    Level s(2);
    // The steps follow the level's order: cut scene, objective, both coins, then the horse's spot,
    // which brings up the naming dialog within the 0.6 seconds waited.
    s.press("/CutSceneCamera/CutScenes/SkipBtn");
    s.press("/Canvas/ObjectiveDialog/Panel/OkBtn");
    for (const char* coin : {"/Levels/Level2/Course/Coins/Coin1", "/Levels/Level2/Course/Coins/Coin2"}) s.touch(coin);
    s.touch("/Levels/Level2/Course/HorseSpot");
    s.seconds(0.6f);
    ASSERT_TRUE(s.shown("/Canvas/HorseNameDialog"));
    s.find("/Canvas/HorseNameDialog/Panel/NameField").getComponent<TextInput>()->setText("Star");
    s.press("/Canvas/HorseNameDialog/Panel/OkBtn");
    ASSERT_TRUE(s.shown("/Horse/NamedScene"));
    s.expectPlayScreen(false, "during the naming scene");
}

} // namespace
} // namespace wm
