#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameHarness.h"
#include "gameplay/CourseGuide.h"
#include "gameplay/CourseTargets.h"
#include "gameplay/DestroyScript.h"
#include "gameplay/GameplayHandlerScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/world/FreeLookCamera.h"

namespace wm {
namespace {

// A level whose course is two coins, a coin that turns up later and the finish gate,
// the controller that plays it, the character the camera follows, and the HUD's guide.
struct GuidedCourse {
    GuidedCourse() {
        h.scenes.add("Gameplay", [this](Scene& s) { build(s); });
        EXPECT_TRUE(h.engine.loadSceneNow("Gameplay"));
        h.frames(1);
    }

    void build(Scene& s) {
        controller = &s.createObject("GameController").addComponent<GameplayHandlerScript>();
        auto& levels = s.createObject("Levels");
        controller->LevelsObject = &levels;
        auto& level = s.createObject("Level1", &levels);
        level.setActive(false);
        auto& course = s.createObject("Course", &level);
        course.setActive(false);
        coinA = &placed(s, "CoinA", course, {10, 0, 0}, "Checkpoint");
        coinB = &placed(s, "CoinB", course, {0, 0, 30}, "Checkpoint");
        late = &placed(s, "Late", course, {-20, 0, 0}, "Checkpoint");
        late->setActive(false);
        finish = &placed(s, "Finish", course, {0, 0, 60}, "END");
        targets = &course.addComponent<CourseTargets>();
        targets->targets = {coinA, late, coinB, finish};
        targets->countTag = "Checkpoint";
        targets->countName = "Coins";

        rider = &s.createObject("Rider");
        auto& rig = s.createObject("FreeLook");
        view = &rig.addComponent<FreeLookCamera>();
        view->follow = rider;
        view->setEnabled(false); // the test turns the view itself

        auto& guideObject = s.createObject("Guide");
        guide = &guideObject.addComponent<CourseGuide>();
        guide->Handler = controller;
        guide->FreeLook = view;
        guide->Way = &s.createObject("Way", &guideObject);
        guide->Arrow = &s.createObject("Arrow", guide->Way).addComponent<Image>();
        guide->Distance = &s.createObject("Distance", guide->Way).addComponent<Label>();
        guide->Counter = &s.createObject("Counter", &guideObject).addComponent<Label>();
        guide->Beacon = &s.createObject("Beacon");
        burst = &s.createObject("Burst");
        burst->setActive(false);
        burst->addComponent<DestroyScript>();
        guide->Burst = burst;
    }

    static GameObject& placed(Scene& s, const std::string& name, GameObject& parent, Vec3 at, const std::string& tag) {
        auto& o = s.createObject(name, &parent);
        o.setPosition(at);
        o.tag = tag;
        return o;
    }

    // Reads the objective: the course is shown and the level runs.
    void play() {
        controller->ObjectiveOkBtnClicked();
        h.frames(1);
    }
    // The rider stands at `at` and the camera looks along `heading` (degrees, 0 along +z).
    void standAt(Vec3 at, float heading) {
        rider->setPosition(at);
        view->gameObject().setRotation(Quat::fromEuler({10, heading, 0}));
        h.frames(1);
    }
    [[nodiscard]] int bursts() { return h.scene().liveCopies(*burst); }

    test::GameHarness h;
    GameplayHandlerScript* controller = nullptr;
    CourseTargets* targets = nullptr;
    CourseGuide* guide = nullptr;
    FreeLookCamera* view = nullptr;
    GameObject *coinA = nullptr, *coinB = nullptr, *late = nullptr, *finish = nullptr, *rider = nullptr,
               *burst = nullptr;
};

TEST(CourseGuide, TheArrowTurnsTowardTheTargetAsTheViewSeesIt) {
    struct Case {
        Vec3 view, from, to;
        float degrees;
    };
    const std::vector<Case> cases{
        {{0, 0, 1}, {0, 0, 0}, {0, 5, 40}, 0},        // straight ahead; height does not count
        {{0, 0, 1}, {0, 0, 0}, {10, 0, 0}, 90},       // to the right
        {{0, 0, 1}, {0, 0, 0}, {-10, 0, 0}, -90},     // to the left
        {{0, 0, 1}, {0, 0, 0}, {0.01f, 0, -10}, 180}, // behind
        {{1, -0.5f, 0}, {5, 0, 5}, {5, 0, 0}, 90},    // the view turned east: south is on its right
        {{0, 0, -1}, {0, 0, 0}, {10, 0, -10}, -45},   // looking back
    };
    for (const Case& c : cases)
        EXPECT_NEAR(bearingOnScreen(c.view, c.from, c.to), c.degrees, 0.5) << c.to.x << "," << c.to.z;
}

TEST(CourseGuide, PointsAtTheFirstShownTargetWithItsDistanceAndMovesOnWhenItIsTaken) {
    GuidedCourse g;
    g.play();
    g.standAt({0, 0, 0}, 0);
    EXPECT_EQ(g.guide->target, g.coinA);
    EXPECT_NEAR(g.guide->Arrow->rotation, 90, 0.5);
    EXPECT_EQ(g.guide->Distance->text, "10 m");
    EXPECT_TRUE(isShown(g.guide->Way));
    EXPECT_TRUE(isShown(g.guide->Beacon));
    EXPECT_NEAR(g.guide->Beacon->position().x, 10, 0.01);
    EXPECT_EQ(g.guide->Counter->text, "Coins 0/3");

    hide(g.coinA); // collected
    g.h.frames(1);
    EXPECT_EQ(g.guide->target, g.coinB) << "the coin that has not turned up yet is skipped";
    EXPECT_NEAR(g.guide->Arrow->rotation, 0, 0.5);
    EXPECT_EQ(g.guide->Distance->text, "30 m");
    EXPECT_EQ(g.guide->Counter->text, "Coins 1/3");
    EXPECT_EQ(g.bursts(), 1) << "a pop where the coin was";

    show(g.late); // turns up: it comes first again, as the course orders it
    g.h.frames(1);
    EXPECT_EQ(g.guide->target, g.late);
    hide(g.late);
    hide(g.coinB);
    g.h.frames(1);
    EXPECT_EQ(g.guide->target, g.finish);
    EXPECT_EQ(g.guide->Counter->text, "Coins 3/3");
    EXPECT_EQ(g.bursts(), 3);
    g.h.seconds(1.1f);
    EXPECT_EQ(g.bursts(), 0) << "the pops remove themselves";
}

TEST(CourseGuide, ShowsNothingBeforeTheObjectiveIsReadOrOnceTheGoalIsReached) {
    GuidedCourse g;
    EXPECT_EQ(g.guide->target, nullptr);
    EXPECT_FALSE(isShown(g.guide->Way));
    EXPECT_FALSE(isShown(g.guide->Beacon));
    EXPECT_FALSE(isShown(objectOf(g.guide->Counter)));

    g.play();
    EXPECT_TRUE(isShown(g.guide->Way));
    g.controller->Comp();
    g.h.frames(1);
    EXPECT_EQ(g.guide->target, nullptr);
    EXPECT_FALSE(isShown(g.guide->Way));
    EXPECT_FALSE(isShown(g.guide->Beacon));
    EXPECT_FALSE(isShown(objectOf(g.guide->Counter)));
}

// Taken means collected or passed: shown, then hidden by its own flag.
TEST(CourseTargets, CountsOnlyTargetsThatWereShownAndThenPutAway) {
    GuidedCourse g;
    g.targets->countGoal = 2; // the level needs two of its three coins
    g.play();
    EXPECT_EQ(g.targets->counterText(), "Coins 0/2");

    hide(g.finish); // not a coin: taken, not counted
    g.h.frames(1);
    EXPECT_EQ(g.targets->counterText(), "Coins 0/2");
    g.h.frames(1);
    EXPECT_EQ(g.bursts(), 1) << "each taken target pops once";

    hide(g.late); // never shown: still ahead, not taken
    g.h.frames(1);
    EXPECT_EQ(g.targets->counterText(), "Coins 0/2");

    GameObject* levels = g.h.scene().find("/Levels"); // the whole level goes away and comes back
    hide(levels);
    g.h.frames(1);
    show(levels);
    g.h.frames(1);
    EXPECT_EQ(g.targets->counterText(), "Coins 0/2") << "hiding the level takes nothing";

    hide(g.coinA);
    hide(g.coinB);
    g.h.frames(1);
    EXPECT_EQ(g.targets->counterText(), "Coins 2/2");
    EXPECT_EQ(g.targets->nextTarget(), nullptr);
}

} // namespace
} // namespace wm
