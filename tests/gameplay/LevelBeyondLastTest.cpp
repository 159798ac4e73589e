// A stored level beyond the last one (the store holds one more than the last level once
// that is done) plays the last level as the last level itself plays: the same level
// object and objective, horse and rider in the same places, the same things on the screen,
// from the start and after the objective's OK.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../menus/MenuScenes.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/LevelRules.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progress/Keys.h"

namespace wm {
namespace {

// What a player meets at one moment of a level.
struct Moment {
    std::string level, objective;
    Vec3 horse, rider;
    std::set<std::string> shown; // every object shown in the scene
};

void collectShown(const GameObject& object, std::set<std::string>& shown) {
    if (!object.activeSelf()) return;
    shown.insert(object.path());
    for (const GameObject* child : object.children()) collectShown(*child, shown);
}

Moment momentOf(test::MenuScenes& s) {
    auto& controller = s.one<GameplayHandlerScript>();
    Moment moment{controller.CL ? controller.CL->path() : "none",
                  controller.ObjectiveText->text,
                  controller.Player->position(),
                  controller.Rider->position(),
                  {}};
    for (const GameObject* root : s.scene().roots()) collectShown(*root, moment.shown);
    return moment;
}

// The moments of a level stored as `stored`: its start, and a second after the objective.
std::pair<Moment, Moment> play(int stored) {
    test::MenuScenes s;
    s.store().setInt(keys::CurrentLevel, stored);
    s.store().setInt(keys::TotalLevels, kLevelCount);
    s.load("Gameplay");
    s.seconds(0.6f);
    Moment start = momentOf(s);
    for (const char* button : {"/CutSceneCamera/CutScenes/SkipBtn", "/Canvas/ObjectiveDialog/Panel/OkBtn"}) {
        EXPECT_TRUE(s.find(button).getComponent<Button>()->click()) << button;
        s.frames(1);
    }
    s.seconds(1);
    return {start, momentOf(s)};
}

void expectSame(const Moment& beyond, const Moment& last, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(beyond.level, "/Levels/Level" + std::to_string(kLevelCount));
    EXPECT_EQ(beyond.level, last.level);
    EXPECT_EQ(beyond.objective, last.objective);
    EXPECT_LT(distance(beyond.horse, last.horse), 0.01f);
    EXPECT_LT(distance(beyond.rider, last.rider), 0.01f);
    for (const std::string& path : last.shown)
        EXPECT_TRUE(beyond.shown.contains(path)) << path << " is shown in the last level, not beyond it";
    for (const std::string& path : beyond.shown)
        EXPECT_TRUE(last.shown.contains(path)) << path << " is shown beyond the last level, not in it";
}

TEST(LevelBeyondLast, PlaysAsTheLastLevelItself) {
    auto [lastStart, lastPlaying] = play(kLevelCount);
    auto [beyondStart, beyondPlaying] = play(kLevelCount + 1);
    expectSame(beyondStart, lastStart, "at the start");
    expectSame(beyondPlaying, lastPlaying, "a second after the objective's OK");
}

} // namespace
} // namespace wm
