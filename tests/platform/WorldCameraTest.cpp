/*
 * Checks cameras in a running scene by setting fields and input axes, running frames and comparing
 * the resulting pose with geometry worked out by hand. The fixtures build on each other: an empty
 * scene, then an orbit rig following a character, then that character steered by input. Plain
 * camera queries are checked without a frame in between, while rig positions are read after at
 * least one frame. An axis value persists across frames, so a test has to set it back to zero
 * before it checks what happens at rest.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/ui/PointerRouter.h"
#include "platform/world/Camera.h"
#include "platform/world/FreeLookCamera.h"
#include "platform/world/Geometry.h"
#include "platform/world/Ground.h"
#include "platform/world/InputAxes.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/NavAgent.h"

namespace wm::test {
namespace {

class WorldCameraTest : public WorldTest {
protected:
    void SetUp() override { load(); }
    // The depth is written after the camera has joined the running scene, so picking the active
    // camera has to use the current value, not one read on waking.
    Camera& camera(std::string name, float depth, Vec3 position = {}) {
        auto& c = add<Camera>(make(h.scene(), std::move(name), position));
        c.depth = depth;
        return c;
    }
};

// No frame runs between the changes, so each one has to count at once. Hiding the object and
// disabling the component are separate ways for a camera to drop out, and each gets its own step.
TEST_F(WorldCameraTest, TheActiveCameraIsTheDeepestEnabledOneOnAShownObject) {
    EXPECT_EQ(Camera::active(h.scene()), nullptr);
    Camera& cutScene = camera("CutScene", 1);
    Camera& main = camera("Main", 0);
    Camera& tie = camera("Tie", 1);
    EXPECT_EQ(Camera::active(h.scene()), &cutScene) << "the first of equal depth";
    cutScene.gameObject().setActive(false);
    EXPECT_EQ(Camera::active(h.scene()), &tie);
    tie.setEnabled(false);
    EXPECT_EQ(Camera::active(h.scene()), &main);
}

TEST_F(WorldCameraTest, CanvasPointsAndRaysAgreeOnEveryCanvasShape) {
    Camera& c = camera("Main", 0, {1, 2, -3});
    c.gameObject().setRotation(Quat::fromEuler({10, 30, 0}));
    // The three canvases are 16:9, 20:9 and 4:3 at one height, so only the width varies. The
    // vertical angle checked below must stay the same for each.
    for (Vec2 canvas : {Vec2{1280, 720}, Vec2{1600, 720}, Vec2{960, 720}}) {
        Camera::Ray centre = c.canvasPointToRay(canvas / 2, canvas);
        EXPECT_TRUE(isNear(centre.direction, c.gameObject().forward(), 1e-5f));
        for (Vec2 point : {Vec2{0, 0}, Vec2{100, 600}, canvas}) {
            Camera::Ray ray = c.canvasPointToRay(point, canvas);
            Vec2 back;
            // Any distance along the ray projects to the same canvas point; 25 is just one of
            // them. The assert stops the test because `back` is meaningless when the projection
            // fails.
            ASSERT_TRUE(c.worldToCanvasPoint(ray.origin + ray.direction * 25, canvas, back));
            EXPECT_NEAR(back.x, point.x, 1e-2f);
            EXPECT_NEAR(back.y, point.y, 1e-2f);
        }
        // The top edge of the view lies half the field of view above the forward axis.
        Camera::Ray top = c.canvasPointToRay({canvas.x / 2, 0}, canvas);
        EXPECT_NEAR(std::acos(top.direction.dot(centre.direction)) * kRadToDeg, 30, 1e-3f);
    }
    Vec2 unused;
    // One unit behind the camera. Projecting such a point would mirror it onto the canvas, so the
    // call has to report failure.
    EXPECT_FALSE(c.worldToCanvasPoint(c.gameObject().position() - c.gameObject().forward(), {1280, 720}, unused));
}

TEST_F(WorldCameraTest, APressOnTheCanvasReachesTheObjectTheCameraSees) {
    camera("Main", 0, {0, 1, -10});
    auto& horse = make(h.scene(), "Horse", {2, 1, 0});
    box(horse, {1, 2, 2});
    recorder(horse);
    Vec2 point;
    ASSERT_TRUE(Camera::active(h.scene())->worldToCanvasPoint(horse.position(), h.engine.canvasSize(), point));
    // The horse is level with the camera, 2 units right and 10 ahead. With a half view of 30
    // degrees, 360 pixels span 10 * tan 30 = 5.77 units, so x is about 640 + 125 and y stays at
    // the middle.
    EXPECT_GT(point.x, 640);
    EXPECT_NEAR(point.y, 360, 1e-3f);
    h.engine.pointer().press(point);
    frame();
    EXPECT_EQ(eventJournal, std::vector<std::string>{"pressed Horse"});
}

TEST_F(WorldCameraTest, CullDistancesHaveThirtyTwoLayersAndZeroMeansTheFarPlane) {
    Camera& c = camera("Main", 0);
    c.farClip = 500;
    std::vector<float> table(32, 0.0f);
    table[6] = 50;
    table[7] = 300;
    c.setLayerCullDistances(table);
    EXPECT_EQ(c.cullDistance(6), 50);
    EXPECT_EQ(c.cullDistance(7), 300);
    EXPECT_EQ(c.cullDistance(0), 500);
    // The short table is filled up to 32 entries, so layer 31 holds a zero. Layer 40 lies past the
    // end and gets the far plane too.
    c.setLayerCullDistances({10, 2000});
    EXPECT_EQ(c.layerCullDistances.size(), 32u);
    EXPECT_EQ(c.cullDistance(0), 10);
    EXPECT_EQ(c.cullDistance(1), 500) << "never beyond the far plane";
    EXPECT_EQ(c.cullDistance(31), 500);
    EXPECT_EQ(c.cullDistance(40), 500);
}

TEST_F(WorldCameraTest, TheOrbitCameraSitsBehindItsTargetAndTurnsWithTheMouseAxes) {
    auto& horse = make(h.scene(), "Horse", {5, 0, 5});
    auto& head = make(h.scene(), "Head", {5, 1, 8});
    auto& rig = make(h.scene(), "Rig");
    auto& orbit = add<FreeLookCamera>(rig);
    orbit.follow = &horse;
    // At 90 degrees the rig looks along +x, so it sits at x 5 - 6 = -1, raised by the height of
    // 1.5.
    orbit.horizontalAngle = 90;
    orbit.verticalAngle = 0;
    orbit.distance = 6;
    orbit.height = 1.5f;
    frame();
    EXPECT_TRUE(isNear(rig.position(), {-1, 1.5f, 5})) << "looking along +x from 6 units behind";
    EXPECT_TRUE(isNear(rig.forward(), {1, 0, 0}, 1e-4f));

    InputAxes::of(h.scene()).setEngineAxis("Mouse X", 0.5f); // 90 degrees per second
    h.seconds(1);
    InputAxes::of(h.scene()).setEngineAxis("Mouse X", 0);
    EXPECT_NEAR(orbit.horizontalAngle, 180, 0.5f);
    // Half a turn from +z means looking along -z, so the rig is now 6 units on the +z side: 5 + 6
    // = 11.
    EXPECT_TRUE(isNear(rig.position(), {5, 1.5f, 11}, 0.05f));

    InputAxes::of(h.scene()).setEngineAxis("Mouse Y", -1); // pointer down: the camera rises, up to its limit
    h.seconds(3);
    // Exact equality holds because the angle is clamped to the limit, not eased towards it.
    EXPECT_EQ(orbit.verticalAngle, orbit.maxVerticalAngle);
    InputAxes::of(h.scene()).setEngineAxis("Mouse Y", 0);

    orbit.lookAt = &head;
    frame();
    // The rig still takes its place from the horse; only the aim changes. The height of 1.5 is
    // added to the look-at target as well.
    Vec3 toHead = (head.position() + Vec3{0, 1.5f, 0} - rig.position()).normalized();
    EXPECT_TRUE(isNear(rig.forward(), toHead, 1e-4f)) << "aims at the look-at target";
}

// An orbit camera rig that follows a character's heading, with the active camera on it,
// looking along +z from 6 units behind the character at the origin.
class WorldFollowTest : public WorldCameraTest {
protected:
    void SetUp() override {
        // The base goes first because it loads the scene that the objects below are made in.
        WorldCameraTest::SetUp();
        character = &make(h.scene(), "Character");
        auto& rig = make(h.scene(), "Rig");
        add<Camera>(rig);
        orbit = &add<FreeLookCamera>(rig);
        orbit->follow = character;
        orbit->verticalAngle = 0;
        orbit->distance = 6;
        orbit->followHeading = true;
        frame();
    }
    // Degrees from the camera's horizontal angle to `heading`, -180 .. 180.
    [[nodiscard]] float behind(float heading) const { return std::remainder(heading - orbit->horizontalAngle, 360.0f); }
    [[nodiscard]] float heading() const { return headingOf(character->forward()); }
    // Adds an agent on each call, so a test calls it once.
    NavAgent& walkTowards(Vec3 destination) {
        auto& agent = add<NavAgent>(*character);
        agent.setDestination(destination);
        return agent;
    }
    // The value stays until the next call for the same axis; hold 0 to release it.
    void hold(const char* axis, float value) { InputAxes::of(h.scene()).setEngineAxis(axis, value); }

    // Both are created through the scene in SetUp and only pointed to here.
    GameObject* character = nullptr;
    FreeLookCamera* orbit = nullptr;
};

TEST_F(WorldFollowTest, SwingsBehindACharacterThatTurnsAndMovesButNotOneThatStands) {
    character->setRotation(Quat::axisAngle(Vec3::up(), 180));
    h.seconds(1);
    EXPECT_EQ(orbit->horizontalAngle, 0) << "turned on the spot, it is not followed";

    walkTowards({100, 0, 0}); // a quarter turn to the right, then along +x
    h.seconds(1.5f);
    EXPECT_NEAR(heading(), 90, 0.1f);
    EXPECT_NEAR(behind(90), 0, 2) << "behind it within a second and a half";
    EXPECT_TRUE(isNear(orbit->gameObject().forward(), {1, 0, 0}, 0.05f)) << "looking along its way";
}

TEST_F(WorldFollowTest, OrbitingHoldsTheFollowOffForAMoment) {
    walkTowards({0, 0, 200});
    h.seconds(0.5f);
    hold("Mouse X", 0.5f); // 90 degrees a second
    h.seconds(0.5f);
    hold("Mouse X", 0);
    // Half a second at 90 degrees a second leaves the camera at 45, and 0 - 45 gives -45.
    EXPECT_NEAR(behind(0), -45, 1);
    h.seconds(0.9f);
    EXPECT_NEAR(behind(0), -45, 1) << "held off while the orbit pauses";
    h.seconds(1.5f);
    EXPECT_NEAR(behind(0), 0, 2) << "then back behind";
}

// The character steered as a player steers it, with the camera following.
class WorldSteeringTest : public WorldFollowTest {
protected:
    void SetUp() override {
        WorldFollowTest::SetUp();
        // Components wake as they are added, so the controller is filled in before the listener
        // joins it. Index 2 selects 5 units a second, reached in half a second at an acceleration
        // of 10.
        controller = &add<LocomotionController>(*character);
        controller->speeds = {0, 2, 5};
        controller->speedIndex = 2;
        controller->turnSpeed = 90;
        controller->acceleration = 10;
        controller->deceleration = 20;
        add<InputListener>(*character);
    }
    LocomotionController* controller = nullptr;
};

// The view is turned by about 90 degrees while up is held, so a heading that followed the camera
// would bend the path and show in x.
TEST_F(WorldSteeringTest, UpAloneRidesDeadStraightEvenWhileTheViewIsTurned) {
    hold("Vertical", 1);
    h.seconds(3);
    hold("Mouse X", 0.5f); // looking round to the right while riding on
    h.seconds(1);
    hold("Mouse X", 0);
    h.seconds(6);
    EXPECT_NEAR(heading(), 0, 2) << "over ten seconds";
    EXPECT_NEAR(character->position().x, 0, 0.01f);
    EXPECT_NEAR(behind(0), 0, 2) << "and the camera came back behind it";
}

TEST_F(WorldSteeringTest, ASideKeyForASecondTurnsItNinetyDegreesAndTheCameraIsBehindASecondLater) {
    struct Case {
        const char* what;
        float vertical;
    };
    for (const Case& c : {Case{"riding on", 1}, Case{"standing", 0}}) {
        SCOPED_TRACE(c.what);
        // The second case starts from the heading the first one left, so the turn is measured from
        // here. The remainder handles the wrap: from -90 to a reading of 180 is 270, which becomes
        // -90.
        float from = heading();
        hold("Vertical", c.vertical);
        hold("Horizontal", -1);
        h.seconds(1);
        hold("Horizontal", 0);
        EXPECT_NEAR(std::remainder(heading() - from, 360.0f), -90, 1.5f);
        h.seconds(1);
        EXPECT_NEAR(behind(heading()), 0, 2);
        hold("Vertical", 0);
        // With the keys released the character comes to rest, so the next case really starts
        // standing.
        h.seconds(1);
    }
}

TEST_F(WorldSteeringTest, DownStopsItTurnsItRoundAndTheCameraComesRoundBehind) {
    hold("Vertical", 1);
    h.seconds(2);
    hold("Vertical", -1);
    // Braking from 5 at a deceleration of 20 takes a quarter of a second. The half turn at 90
    // degrees a second then needs two more, which fits the waits here.
    h.seconds(0.5f);
    EXPECT_EQ(controller->speed(), 0) << "down stops it";
    h.seconds(2);
    // A half turn may read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(heading()), 180, 0.01f) << "then turns it round";
    h.seconds(1);
    EXPECT_NEAR(behind(heading()), 0, 2) << "with the camera behind it, so the way back is seen";
    EXPECT_NEAR(std::remainder(headingOf(orbit->gameObject().forward()) - heading(), 360.0f), 0, 2);
}

TEST_F(WorldSteeringTest, TheStickRidesWhereItPointsWithoutTheCameraAndTheCharacterChasingEachOther) {
    // The scene reads these locals after they are registered, which is why changing `value`
    // steers. They must be unregistered before they go out of scope.
    VirtualAxis x{"Horizontal", 1}, y{"Vertical", 0}; // pushed right of a camera looking along +z
    InputAxes::of(h.scene()).registerAxis(x);
    InputAxes::of(h.scene()).registerAxis(y);
    h.seconds(1.5f);
    EXPECT_NEAR(heading(), 90, 0.01f);
    Vec3 from = character->position();
    h.seconds(3);
    EXPECT_NEAR(heading(), 90, 0.01f) << "it keeps the way the stick points, not circling";
    EXPECT_NEAR(character->position().z, from.z, 0.01f);
    EXPECT_NEAR(behind(90), 0, 1) << "and the camera came round behind it";

    x.value = 0;
    // This frame at rest separates two pushes. The second is measured from the present view along
    // +x, so pulling back means -x, a heading of -90.
    h.frames(1);
    y.value = -1; // pulled back: toward the camera, which then swings round behind again
    h.seconds(4);
    EXPECT_NEAR(heading(), -90, 0.01f);
    EXPECT_NEAR(behind(-90), 0, 1);
    InputAxes::of(h.scene()).unregisterAxis(x);
    InputAxes::of(h.scene()).unregisterAxis(y);
}

TEST_F(WorldFollowTest, IsPulledInFrontOfASolidBetweenItAndItsTargetAndEasesBackOut) {
    orbit->followHeading = false;
    orbit->height = 1.5f;
    auto& rig = orbit->gameObject();
    auto& own = add<BoxCollider>(*character); // the character's own body never counts
    own.size = {1, 3, 1};
    auto& volume = make(h.scene(), "Volume", {0, 1.5f, -1.5f});
    box(volume, {10, 5, 0.4f}, true);
    frame();
    EXPECT_TRUE(isNear(rig.position(), {0, 1.5f, -6})) << "through volumes and its own body";

    auto& wall = make(h.scene(), "Wall", {0, 1.5f, -3});
    box(wall, {10, 5, 0.4f});
    frame();
    // The wall's near face is at -3 + 0.2 = -2.8, and the rig stops short of it by the clearance.
    EXPECT_TRUE(isNear(rig.position(), {0, 1.5f, -3 + 0.2f + orbit->clearance}));
    EXPECT_TRUE(isNear(rig.forward(), {0, 0, 1}, 1e-4f)) << "still looking at the target";

    wall.setActive(false);
    frame();
    // Pulling in took a single frame, but going out is gradual: after one frame the rig is still
    // far from -6.
    EXPECT_GT(rig.position().z, -3.5f) << "no jump back out";
    h.seconds(1.5f);
    EXPECT_TRUE(isNear(rig.position(), {0, 1.5f, -6}, 0.05f));
}

TEST_F(WorldFollowTest, NeverComesNearerThanItsMinimumNorGoesUnderTheGround) {
    orbit->followHeading = false;
    orbit->height = 1.5f;
    orbit->minDistance = 2.5f;
    auto& rig = orbit->gameObject();
    auto& wall = make(h.scene(), "Wall", {0, 1.5f, -1});
    box(wall, {10, 5, 0.4f});
    frame();
    // The wall's near face at -0.8 would pull the rig to less than a unit from the target, so the
    // minimum of 2.5 wins and the rig stays beyond the wall.
    EXPECT_TRUE(isNear(rig.position(), {0, 1.5f, -2.5f})) << "behind a wall too near: the renderer fades it";
    wall.setActive(false);

    auto& hill = add<Ground>(make(h.scene(), "Hill", {0, 0, -10}));
    hill.size = {20, 0, 10};
    hill.columns = 2;
    hill.rows = 2;
    hill.heights = {20, 20, 0, 0}; // a steep bank behind the character, from z -5 up to 20 at -15
    h.seconds(2);
    // The bank rises 20 over 10 units, a slope of 2, starting at z -5. At z -6 the ground is
    // therefore 2 high.
    float ground = 2 * (-5 - rig.position().z);
    // Makes sure the ground is higher than the 1.5 the rig would otherwise sit at, so that the
    // next check really tests the lift.
    ASSERT_GT(ground, 1.5f);
    EXPECT_NEAR(rig.position().y, ground + orbit->clearance, 0.01f) << "above the hillside";
    EXPECT_TRUE(isNear(rig.forward(), (Vec3{0, 1.5f, 0} - rig.position()).normalized(), 1e-4f)) << "looking at it";
}

} // namespace
} // namespace wm::test
