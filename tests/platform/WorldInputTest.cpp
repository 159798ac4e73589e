/*
 * Checks how input becomes movement. The first tests use the axis registry alone, where an engine
 * axis comes before the registered virtual ones. The locomotion tests load a scene with a horse,
 * hold axis values and step time: the listener passes the axes on, the controller makes heading,
 * speed and position of them, and the animator's flags follow. Held values and the horse's state
 * last from one step to the next, so the checks within a test build on one another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/Geometry.h"
#include "platform/world/Ground.h"
#include "platform/world/InputAxes.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/RigidBody.h"

namespace wm::test {
namespace {

TEST(WorldInputAxes, TheEngineAxisWinsAboveTheDeadZoneThenTheFirstLiveVirtualAxis) {
    struct Case {
        const char* what;
        float engine;
        std::vector<std::pair<std::string, float>> sticks; // registered in this order
        float expected;
    };
    // Exactly 0.000001 still counts as nothing and 0.0000011 already wins, so the dead zone has to
    // be exceeded. Of the three sticks the first is too weak and the second is taken alone: 0.7,
    // not a sum with the third. Names must match in case.
    const Case cases[] = {
        {"nothing held", 0, {}, 0},
        {"keyboard only", -1, {}, -1},
        {"keyboard over a stick", 0.5f, {{"Horizontal", -0.8f}}, 0.5f},
        {"keyboard within the dead zone", 0.000001f, {{"Horizontal", 0.3f}}, 0.3f},
        {"keyboard just above it", 0.0000011f, {{"Horizontal", 0.3f}}, 0.0000011f},
        {"first stick above the dead zone",
         0,
         {{"Horizontal", 0.0000005f}, {"Horizontal", 0.7f}, {"Horizontal", 0.2f}},
         0.7f},
        {"sticks of other names", 0, {{"Vertical", 1}, {"horizontal", 1}}, 0},
    };
    for (const auto& c : cases) {
        InputAxes axes;
        axes.setEngineAxis("Horizontal", c.engine);
        std::vector<VirtualAxis> sticks;
        sticks.reserve(c.sticks.size());
        for (auto& [name, value] : c.sticks) sticks.push_back({name, value});
        // Registered only once the vector is complete: the registry reads the sticks in place, and
        // a vector still growing could move them.
        for (auto& s : sticks) axes.registerAxis(s);
        EXPECT_EQ(axes.read("Horizontal"), c.expected) << c.what;
    }
}

TEST(WorldInputAxes, AnAxisCountsOnceAndNoLongerAfterUnregistering) {
    InputAxes axes;
    VirtualAxis stick{"Vertical", 0.4f};
    axes.registerAxis(stick);
    axes.registerAxis(stick);
    EXPECT_TRUE(axes.isRegistered(stick));
    stick.value = 0.6f; // the registry reads the holder, not a copy
    EXPECT_EQ(axes.read("Vertical"), 0.6f);
    // One call is enough after two registrations, since the second added nothing.
    axes.unregisterAxis(stick);
    EXPECT_FALSE(axes.isRegistered(stick));
    EXPECT_EQ(axes.read("Vertical"), 0);
    EXPECT_EQ(axes.read("Mouse X"), 0) << "an axis nobody set reads 0";
}

class WorldLocomotionTest : public WorldTest {
protected:
    // A horse at the origin facing +z with its controller, listener and animator, and a
    // camera behind it looking the same way.
    void SetUp() override {
        load([this](Scene& s) {
            add<Ground>(s.createObject("Ground"));
            auto& eye = s.createObject("Camera");
            eye.setPosition({0, 3, -8});
            add<Camera>(eye);
            horse = &s.createObject("Horse");
            controller = &add<LocomotionController>(*horse);
            // Units per second by index: index 2 runs at 5 and sets Trot, index 5 runs at 14 and
            // sets Sprint.
            controller->speeds = {0, 2, 5, 7, 10, 14};
            controller->speedIndex = 2;
            listener = &add<InputListener>(*horse);
            animator = &add<Animator>(*horse);
            animator->parameters = {"Moving", "Trot", "Sprint"};
            stick = &s.createObject("Stick");
        });
    }
    // Steps time and measures the straight line from start to end, not the path, so turning on the
    // spot gives 0.
    float distanceRun(float seconds) {
        Vec3 from = horse->position();
        h.seconds(seconds);
        return distance(from, horse->position());
    }
    // Sets the engine axis, as keys do; the value stays until the next call for that axis.
    void hold(const char* axis, float value) { InputAxes::of(h.scene()).setEngineAxis(axis, value); }

    GameObject* horse = nullptr;
    LocomotionController* controller = nullptr;
    InputListener* listener = nullptr;
    Animator* animator = nullptr;
    GameObject* stick = nullptr; // on-screen controls the listener names only when a case says so
};

TEST_F(WorldLocomotionTest, AHorseWithItsListenerOnTrotsAtIndexTwoAndSprintsFasterAtIndexFive) {
    hold("Vertical", 1);
    // With no acceleration set, full speed counts from the start: 2 s at 5 are 10.
    EXPECT_NEAR(distanceRun(2), 10, 1e-3f);
    EXPECT_TRUE(isNear(horse->position(), {0, 0, 10}));
    EXPECT_TRUE(animator->getBool("Moving"));
    EXPECT_TRUE(animator->getBool("Trot"));

    controller->speedIndex = 5;
    EXPECT_NEAR(distanceRun(1), 14, 1e-3f);
    EXPECT_FALSE(animator->getBool("Trot"));
    EXPECT_TRUE(animator->getBool("Sprint"));
    EXPECT_TRUE(h.services.log.lines.empty()) << "gaits the animator does not declare are skipped silently";

    hold("Vertical", 0);
    EXPECT_EQ(distanceRun(1), 0);
    EXPECT_FALSE(animator->getBool("Moving"));
    EXPECT_FALSE(animator->getBool("Sprint"));
}

TEST_F(WorldLocomotionTest, NothingMovesWithTheListenerOrTheControllerOffOrNoListener) {
    hold("Vertical", 1);
    struct Case {
        const char* what;
        std::function<void(bool)> setOff;
        float inputWhileOff; // what the listener passes on meanwhile
    };
    // inputWhileOff shows where the chain is cut: at 0 the listener itself passes nothing on, at 1
    // it still reads the key but the controller does not act on it.
    const Case cases[] = {
        {"listener disabled", [&](bool off) { listener->setEnabled(!off); }, 0},
        {"controller disabled", [&](bool off) { controller->setEnabled(!off); }, 1},
        {"no listener",
         [&](bool off) { off ? controller->removeListener(*listener) : controller->addListener(*listener); }, 1},
        // keys pass only while a finger could steer
        {"its on-screen controls hidden",
         [&](bool off) {
             // While this list is empty, as in the cases before, the keys pass without any control
             // being shown.
             listener->controls = {stick};
             stick->setActive(!off);
         },
         0},
    };
    // The key stays held through all the cases, so each one has to undo its own change before the
    // next can start from a moving horse.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.seconds(0.5f);
        ASSERT_TRUE(animator->getBool("Moving"));
        c.setOff(true);
        EXPECT_EQ(distanceRun(1), 0);
        EXPECT_FALSE(animator->getBool("Moving"));
        EXPECT_EQ(listener->input(), (Vec2{0, c.inputWhileOff}));
        c.setOff(false);
        EXPECT_GT(distanceRun(0.5f), 2);
    }
}

TEST_F(WorldLocomotionTest, KeysTurnItFromItsOwnHeadingAtItsTurnSpeedWhereverTheCameraLooks) {
    h.scene().find("/Camera")->setRotation(Quat::axisAngle(Vec3::up(), 90)); // the camera looks along +x
    controller->turnSpeed = 90;
    hold("Vertical", 1);
    EXPECT_NEAR(distanceRun(2), 10, 1e-3f);
    EXPECT_TRUE(isNear(horse->position(), {0, 0, 10}, 1e-3f)) << "up goes the way it faces, not the camera's";

    hold("Vertical", 0);
    hold("Horizontal", 1);
    EXPECT_EQ(distanceRun(0.5f), 0) << "a side key alone turns it on the spot";
    EXPECT_NEAR(headingOf(horse->forward()), 45, 0.01f);
    EXPECT_TRUE(animator->getBool("Moving"));
    EXPECT_FALSE(animator->getBool("Trot")) << "stepping round at a walk";

    hold("Horizontal", -0.5f); // half a left key, with up: a curve at half the rate
    hold("Vertical", 1);
    // From 45, half of 90 degrees a second to the left for one second leads back to 0.
    h.seconds(1);
    EXPECT_NEAR(headingOf(horse->forward()), 0, 0.01f);
    EXPECT_TRUE(animator->getBool("Trot"));
    hold("Horizontal", 0);
    hold("Vertical", 0);
    h.frames(1);
    EXPECT_FALSE(animator->getBool("Moving"));
}

TEST_F(WorldLocomotionTest, DownSlowsItToAStopThenTurnsItRoundAndGoesBack) {
    controller->turnSpeed = 90;
    // Reaching 5 takes 5 / 10 = 0.5 s, and stopping from it 5 / 20 = 0.25 s.
    controller->acceleration = 10;
    controller->deceleration = 20;
    hold("Vertical", 1);
    h.seconds(0.25f);
    EXPECT_NEAR(controller->speed(), 2.5f, 0.01f) << "it speeds up at its acceleration";
    h.seconds(1);
    EXPECT_EQ(controller->speed(), 5);

    hold("Vertical", -1);
    Vec3 from = horse->position();
    h.seconds(0.2f);
    EXPECT_NEAR(controller->speed(), 1, 0.01f) << "slowing down at its deceleration";
    EXPECT_EQ(headingOf(horse->forward()), 0) << "before it turns";
    // The last 1 unit/s is gone after 0.05 s, three frames at 60 a second. Braking from 5 covers 5
    // * 5 / (2 * 20) = 0.625 in all.
    h.frames(4);
    EXPECT_EQ(controller->speed(), 0);
    EXPECT_NEAR(horse->position().z - from.z, 0.625f, 0.05f);
    from = horse->position();
    h.seconds(1);
    EXPECT_NEAR(headingOf(horse->forward()), 90, 3) << "turning round to the right";
    EXPECT_TRUE(isNear(horse->position(), from)) << "on the spot";
    // The first second completes the half turn. In the other it runs 1.25 while speeding up and
    // 2.5 at full speed, about 3.75. The heading may read 180 or -180, hence the abs.
    h.seconds(2);
    EXPECT_NEAR(std::abs(headingOf(horse->forward())), 180, 0.01f);
    EXPECT_LT(horse->position().z, from.z - 3) << "then back the way it came, while down is held";
    EXPECT_NEAR(horse->position().x, from.x, 0.01f);

    hold("Vertical", 0);
    h.seconds(1);
    // Down was let go first, so this push starts a new turn from the present heading of 180. By
    // the left that is 90 after a second; by the right it would be -90.
    hold("Horizontal", -1); // down with left: round by the left this time
    hold("Vertical", -1);
    h.seconds(1);
    EXPECT_NEAR(headingOf(horse->forward()), 90, 1);
}

TEST_F(WorldLocomotionTest, TheStickGoesItsWayAsSeenFromTheCameraWhenItWasPushed) {
    GameObject& eye = *h.scene().find("/Camera");
    controller->turnSpeed = 90;
    VirtualAxis x{"Horizontal", 0}, y{"Vertical", 0};
    InputAxes::of(h.scene()).registerAxis(x);
    InputAxes::of(h.scene()).registerAxis(y);
    x.value = 1; // right of a camera looking along +z
    h.seconds(1);
    EXPECT_NEAR(headingOf(horse->forward()), 90, 1e-3f);
    // If the direction were taken from the camera in every frame, its right would now be heading
    // 180 and the horse would turn away.
    eye.setRotation(Quat::axisAngle(Vec3::up(), 90)); // the camera comes round behind it
    Vec3 before = horse->position();
    h.seconds(1);
    EXPECT_NEAR(headingOf(horse->forward()), 90, 1e-3f) << "the same way while the finger stays";
    EXPECT_TRUE(isNear(horse->position() - before, {5, 0, 0}, 1e-3f));

    // A frame at 0 counts as letting go; without it the direction of the first push would still
    // hold.
    x.value = 0;
    h.frames(1);
    x.value = -0.5f; // pushed again, half left: from the camera as it looks now, at half speed
    // Left of a camera looking along +x is heading 0, a quarter turn that takes this whole second.
    // The run is therefore measured over the next one, at 0.5 * 5 = 2.5.
    h.seconds(1);
    EXPECT_NEAR(headingOf(horse->forward()), 0, 1e-3f);
    before = horse->position();
    h.seconds(1);
    EXPECT_TRUE(isNear(horse->position() - before, {0, 0, 2.5f}, 1e-3f));
    // The registry reads x and y in place and the scene outlives this function body, so they are
    // taken out before they go out of scope.
    InputAxes::of(h.scene()).unregisterAxis(x);
    InputAxes::of(h.scene()).unregisterAxis(y);
}

TEST_F(WorldLocomotionTest, FollowsTheGroundUnlessADynamicBodyCarriesIt) {
    auto& hill = add<Ground>(make(h.scene(), "Hill", {0, 0, 50}));
    hill.size = {20, 0, 20};
    hill.columns = 2;
    hill.rows = 2;
    hill.heights = {0, 0, 4, 4}; // from 0 at z 40 up to 4 at z 60
    hold("Vertical", 1);
    // The speed counts along the level: z reaches 50 in spite of the slope, and the height is 4 /
    // 20 * 10 = 2. Measured along the slope, the run would end near z 49.8.
    h.seconds(10); // 50 units
    EXPECT_TRUE(isNear(horse->position(), {0, 2, 50}, 0.02f));

    auto& body = add<RigidBody>(*horse);
    body.isKinematic = false;
    body.addForce({0, 180, 0}); // a jump: 3 units/s faster upward after one step
    h.frames(2);
    EXPECT_GT(horse->position().y, 2.01f) << "the body lifts it";
    h.seconds(2);
    // The expected height is worked out from the horse's own z, as it keeps running while in the
    // air.
    EXPECT_NEAR(horse->position().y, 4 * (horse->position().z - 40) / 20, 0.05f) << "and lands it on the hill";
}

TEST_F(WorldLocomotionTest, ASpeedIndexWithoutASpeedStandsStillAndIsReportedOnce) {
    controller->speedIndex = 9;
    hold("Vertical", 1);
    EXPECT_EQ(distanceRun(1), 0);
    // The second above holds many frames, so a report in each of them would fail this count. With
    // six entries the last valid index is 5.
    EXPECT_EQ(
        std::count(h.services.log.lines.begin(), h.services.log.lines.end(),
                   "LocomotionController on /Horse: no speed for index 9 (speeds has 6 entries); it stands still"),
        1);
}

} // namespace
} // namespace wm::test
