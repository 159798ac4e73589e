#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "ArrowKeys.h"
#include "GameAssets.h"
#include "gameplay/CourseGuide.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/RivalRoute.h"
#include "platform/core/Scene.h"
#include "platform/core/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/world/Collider.h"
#include "progress/Keys.h"

namespace wm {
namespace {

using test::GameAssets;

constexpr float kFrame = 1.0f / 60;
constexpr float kLongest = 240; // seconds: a race is long over by then

// How the player rides the race: along the HUD's guide, at a gallop with RUN on from the
// start or at the trot without it, and for a while off the way the guide shows.
struct Riding {
    bool run = true;
    float astrayFrom = 0;    // seconds into the race
    float astraySeconds = 0; // for this long the player rides away from the guide's target
};

// What came of it.
struct Race {
    bool won = false;
    bool lost = false;
    std::string reason;    // the fail dialog's line
    float seconds = 0;     // from the objective's OK to the end
    float racing = 0;      // seconds from the rival's start to the goal or the end
    float rivalAhead = 0;  // seconds of those the rival led
    float largestLead = 0; // the most the rival led by, metres
    float lastLead = 0;    // the rival's lead at the goal
};

// The race of `level` ridden from its objective: GO tapped where the race has it, then
// RUN (as the riding says), and the arrows toward the guide's target.
Race rideRace(int level, Riding riding) {
    GameAssets game;
    game.services.store->setInt(keys::CurrentLevel, level);
    game.services.store->setInt(keys::TotalLevels, level);
    EXPECT_TRUE(game.engine.loadSceneNow("Gameplay"));
    Scene& scene = *game.engine.scene();
    auto* handler = scene.findOne<GameplayHandlerScript>();
    auto* guide = scene.findOne<CourseGuide>();
    for (int i = 0; i < 36; ++i) game.engine.step(kFrame);
    handler->ObjectiveOkBtnClicked();
    if (GameObject* go = scene.find("/Levels/Level" + std::to_string(level) + "/Course/GoPanel/GoBtn"))
        (void)go->getComponent<Button>()->click();
    if (riding.run) handler->Run();
    GameObject& horse = *scene.find("/Horse");
    const RivalRoute* rival = nullptr;
    for (const RivalRoute* r : scene.findAll<RivalRoute>())
        if (r->Route && r->Route->parent() == childOf(handler->CL, 0)) rival = r;
    EXPECT_NE(rival, nullptr);
    test::ArrowsDriver driver;
    Race race;
    for (; race.seconds < kLongest && handler->isGameStart; race.seconds += kFrame) {
        const GameObject* target = guide->target;
        bool astray = race.seconds >= riding.astrayFrom && race.seconds < riding.astrayFrom + riding.astraySeconds;
        if (astray && target) test::holdArrowsTowards(scene, horse, horse.position() * 2 - target->position());
        else driver.steer(scene, horse, horse.getComponent<Collider>(), target, kFrame);
        game.engine.step(kFrame);
        if (std::getenv("RACE_TRACE") && std::fmod(race.seconds, 1.0f) < kFrame)
            std::cout << race.seconds << " horse " << horse.position().x << "," << horse.position().z << " rival "
                      << (rival ? rival->gameObject().position().x : 0) << ","
                      << (rival ? rival->gameObject().position().z : 0) << " lead " << (rival ? rival->lead() : 0)
                      << " target " << (target ? target->path() : "-") << std::endl;
        if (rival && isShown(&rival->gameObject()) && !handler->isGameComplete) {
            race.racing += kFrame;
            if (rival->lead() > 0) race.rivalAhead += kFrame;
            race.largestLead = std::max(race.largestLead, rival->lead());
            race.lastLead = rival->lead();
        }
    }
    for (int i = 0; i < 300 && !isShown(handler->CompleteDialog) && !isShown(handler->FailDialog); ++i)
        game.engine.step(kFrame);
    race.won = isShown(handler->CompleteDialog);
    race.lost = isShown(handler->FailDialog);
    if (race.lost) race.reason = scene.find("/Canvas/FailDialog/Panel/Reason")->getComponent<Label>()->text;
    return race;
}

class Races : public testing::TestWithParam<int> {};

// Holding RUN from the start and following the guide wins: the rival leads for most of
// the race, near enough to be seen, and the player passes it on the last legs.
TEST_P(Races, AreWonAtAGallopAlongTheGuideWithTheRivalAheadForMostOfIt) {
    Race race = rideRace(GetParam(), {});
    std::cout << "level " << GetParam() << ": won " << race.won << " in " << race.seconds << " s, the rival ahead for "
              << race.rivalAhead << " s of " << race.racing << " s, by " << race.largestLead << " m at most, "
              << -race.lastLead << " m behind at the goal" << std::endl;
    EXPECT_TRUE(race.won) << race.reason;
    EXPECT_GT(race.rivalAhead, race.racing / 2);
    EXPECT_LT(race.largestLead, 60) << "out of sight";
}

// Trotting without RUN, or riding away from the guide for ten seconds, loses the race to
// the rival, and the fail dialog says so.
TEST_P(Races, AreLostAtATrotOrOffTheWay) {
    for (Riding riding : {Riding{.run = false}, Riding{.astrayFrom = 15, .astraySeconds = 10}}) {
        SCOPED_TRACE(riding.run ? "astray" : "trotting");
        Race race = rideRace(GetParam(), riding);
        std::cout << "level " << GetParam() << (riding.run ? " astray" : " trotting") << ": lost " << race.lost
                  << " after " << race.seconds << " s" << std::endl;
        EXPECT_TRUE(race.lost);
        EXPECT_EQ(race.reason, "The rival reached the finish first");
    }
}

INSTANTIATE_TEST_SUITE_P(BothRaces, Races, testing::Values(6, 11), [](const testing::TestParamInfo<int>& level) {
    return "Level" + std::to_string(level.param);
});

} // namespace
} // namespace wm
