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
            controller->speeds = {0, 2, 5, 7, 10, 14};
            controller->speedIndex = 2;
            listener = &add<InputListener>(*horse);
            animator = &add<Animator>(*horse);
            animator->parameters = {"Moving", "Trot", "Sprint"};
            stick = &s.createObject("Stick");
        });
    }
    float distanceRun(float seconds) {
        Vec3 from = horse->position();
        h.seconds(seconds);
        return distance(from, horse->position());
    }
    void hold(const char* axis, float value) { InputAxes::of(h.scene()).setEngineAxis(axis, value); }

    GameObject* horse = nullptr;
    LocomotionController* controller = nullptr;
    InputListener* listener = nullptr;
    Animator* animator = nullptr;
    GameObject* stick = nullptr; // on-screen controls the listener names only when a case says so
};

TEST_F(WorldLocomotionTest, AHorseWithItsListenerOnTrotsAtIndexTwoAndSprintsFasterAtIndexFive) {
    hold("Vertical", 1);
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
    const Case cases[] = {
        {"listener disabled", [&](bool off) { listener->setEnabled(!off); }, 0},
        {"controller disabled", [&](bool off) { controller->setEnabled(!off); }, 1},
        {"no listener",
         [&](bool off) { off ? controller->removeListener(*listener) : controller->addListener(*listener); }, 1},
        // keys pass only while a finger could steer
        {"its on-screen controls hidden",
         [&](bool off) {
             listener->controls = {stick};
             stick->setActive(!off);
         },
         0},
    };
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

TEST_F(WorldLocomotionTest, SteersRelativeToTheCameraTurningAtItsTurnSpeed) {
    GameObject& eye = *h.scene().find("/Camera");
    eye.setRotation(Quat::axisAngle(Vec3::up(), 90)); // the camera looks along +x
    controller->turnSpeed = 90;
    hold("Vertical", 1);
    h.seconds(0.5f);
    EXPECT_NEAR(headingOf(horse->forward()), 45, 0.5f) << "turns toward the camera's forward";
    h.seconds(1);
    EXPECT_NEAR(headingOf(horse->forward()), 90, 1e-3f);
    Vec3 before = horse->position();
    h.seconds(1);
    EXPECT_TRUE(isNear(horse->position() - before, {5, 0, 0}, 1e-3f));

    hold("Vertical", 0);
    hold("Horizontal", -0.5f); // half left of a camera looking along +x: +z, at half speed
    h.seconds(1);
    EXPECT_NEAR(headingOf(horse->forward()), 0, 1e-3f);
    before = horse->position();
    h.seconds(1);
    EXPECT_TRUE(isNear(horse->position() - before, {0, 0, 2.5f}, 1e-3f));
}

TEST_F(WorldLocomotionTest, FollowsTheGroundUnlessADynamicBodyCarriesIt) {
    auto& hill = add<Ground>(make(h.scene(), "Hill", {0, 0, 50}));
    hill.size = {20, 0, 20};
    hill.columns = 2;
    hill.rows = 2;
    hill.heights = {0, 0, 4, 4}; // from 0 at z 40 up to 4 at z 60
    hold("Vertical", 1);
    h.seconds(10); // 50 units
    EXPECT_TRUE(isNear(horse->position(), {0, 2, 50}, 0.02f));

    auto& body = add<RigidBody>(*horse);
    body.isKinematic = false;
    body.addForce({0, 180, 0}); // a jump: 3 units/s faster upward after one step
    h.frames(2);
    EXPECT_GT(horse->position().y, 2.01f) << "the body lifts it";
    h.seconds(2);
    EXPECT_NEAR(horse->position().y, 4 * (horse->position().z - 40) / 20, 0.05f) << "and lands it on the hill";
}

TEST_F(WorldLocomotionTest, ASpeedIndexWithoutASpeedStandsStillAndIsReportedOnce) {
    controller->speedIndex = 9;
    hold("Vertical", 1);
    EXPECT_EQ(distanceRun(1), 0);
    EXPECT_EQ(
        std::count(h.services.log.lines.begin(), h.services.log.lines.end(),
                   "LocomotionController on /Horse: no speed for index 9 (speeds has 6 entries); it stands still"),
        1);
}

} // namespace
} // namespace wm::test
