/*
 * Checks that walkers are kept out of solid things, first in the flat geometry and then in a
 * running scene. The footprint test asks for the shortest push that parts two outlines seen from
 * above. The scene tests walk a character, by held axes or by an agent, against boxes and compare
 * where it stops: the obstacle's near face less the walker's radius. The same setup shows what
 * must not stop it, and that sliding along a wall still enters trigger volumes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "WorldFixture.h"
#include "platform/world/Camera.h"
#include "platform/world/CapsuleCollider.h"
#include "platform/world/Footprint.h"
#include "platform/world/Ground.h"
#include "platform/world/InputAxes.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/NavAgent.h"

namespace wm::test {
namespace {

// An upright capsule seen from above. The y of a Vec2 is the world's z here and in the expected
// pushes.
Footprint disc(Vec2 at, float radius) { return footprintOf(Capsule{{at.x, 0, at.y}, {at.x, 1, at.y}, radius}); }
// The size is given as half extents, so {2, 0.6} is 4 wide and 1.2 deep. The height of 1 does not
// show in the outline.
Footprint rect(Vec2 at, Vec2 half, float headingDegrees = 0) {
    return footprintOf(OrientedBox{{at.x, 0, at.y}, Quat::axisAngle(Vec3::up(), headingDegrees), {half.x, 1, half.y}});
}

TEST(WorldFootprint, TheShortestWayOutOfEveryPairOfOutlines) {
    struct Case {
        const char* what;
        Footprint mover, obstacle;
        // The push that takes the mover clear of the obstacle, or nothing when the two are apart
        // or only touch.
        std::optional<Vec2> out;
    };
    // The disc's centre is 0.2 past the corner at (2, 1.1) on both axes, a distance of sqrt(0.08),
    // about 0.283. With radius 0.5 it has to go about 0.217 further along that diagonal.
    const float corner = 0.5f - std::sqrt(0.08f);
    // Inside the rectangle the nearest side is at z -0.1, and the radius of 0.3 beyond it gives
    // -0.4. The turned square's corner reaches sqrt(0.5), about 0.707, past the side at 0.6, so it
    // goes back by 0.107. Bar and disc need 0.5 between their centre lines and have 0.4, which
    // leaves 0.1.
    const Case cases[] = {
        {"discs apart", disc({0, 0}, 0.5f), disc({1.01f, 0}, 0.5f), std::nullopt},
        {"discs touching", disc({0, 0}, 0.5f), disc({1, 0}, 0.5f), std::nullopt},
        {"discs overlapping: back along the line of the centres", disc({0, 0}, 0.5f), disc({0.8f, 0}, 0.5f),
         Vec2{-0.2f, 0}},
        {"disc centred inside a rectangle: out through the nearest side", disc({0, 0}, 0.3f),
         rect({0, 0.5f}, {2, 0.6f}), Vec2{0, -0.4f}},
        {"disc over a rectangle's corner: out diagonally", disc({2.2f, 1.3f}, 0.5f), rect({0, 0.5f}, {2, 0.6f}),
         Vec2{corner, corner} / std::sqrt(2.0f)},
        {"turned square's corner in a side", rect({0, 0}, {0.5f, 0.5f}, 45), rect({1.6f, 0}, {1, 1}),
         Vec2{0.6f - std::sqrt(0.5f), 0}},
        {"rectangles apart", rect({0, 0}, {0.5f, 0.5f}), rect({2, 0}, {1, 1}), std::nullopt},
        {"a bar lying across a disc", footprintOf(Capsule{{-1, 0, 0}, {1, 0, 0}, 0.25f}), disc({0, 0.4f}, 0.25f),
         Vec2{0, -0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto out = separation(c.mover, c.obstacle);
        ASSERT_EQ(out.has_value(), c.out.has_value());
        if (!out) continue;
        EXPECT_NEAR(out->x, c.out->x, 1e-3f);
        EXPECT_NEAR(out->y, c.out->y, 1e-3f);
        // This works because touching counts as apart: moved by just the push, the outlines share
        // an edge and no overlap is reported.
        EXPECT_FALSE(separation(c.mover.movedBy(*out), c.obstacle)) << "moved out, the two only touch";
    }
}

// A walker on the ground at the origin facing +z (a capsule of radius 0.3 and 1.7 tall,
// walking at 5 units a second), and a camera behind it looking along +z, so that the
// vertical axis walks along +z and the horizontal one along +x.
class WorldSolidsTest : public WorldTest {
protected:
    void SetUp() override {
        load([this](Scene& s) {
            add<Ground>(s.createObject("Ground"));
            add<Camera>(make(s, "Camera", {0, 3, -8}));
            walker = &character(s, "Walker", {});
        });
    }
    // Moves at 5 units a second, from index 2 of its speeds. The capsule's centre at half its
    // height puts its lower end at the feet.
    GameObject& character(Scene& s, std::string name, Vec3 at) {
        GameObject& o = make(s, std::move(name), at);
        auto& controller = add<LocomotionController>(o);
        controller.speeds = {0, 2, 5, 7, 10, 14};
        controller.speedIndex = 2;
        controller.turnSpeed = 720;
        add<InputListener>(o);
        auto& capsule = add<CapsuleCollider>(o);
        capsule.center = {0, 0.85f, 0};
        capsule.radius = 0.3f;
        capsule.height = 1.7f;
        recorder(o);
        return o;
    }
    // Added to the scene that is already loaded. The position is the middle of the box, so one
    // standing on the ground needs a y of half its height.
    GameObject& solid(std::string name, Vec3 at, Vec3 size, bool trigger = false) {
        GameObject& o = make(h.scene(), std::move(name), at);
        box(o, size, trigger);
        recorder(o);
        return o;
    }
    void hold(const char* axis, float value) { InputAxes::of(h.scene()).setEngineAxis(axis, value); }
    // Both axes are released at the end, so the next call starts from rest. A longer dt makes
    // fewer and larger steps of the same time.
    void walk(float seconds, float vertical, float horizontal = 0, float dt = 1.0f / 60) {
        hold("Vertical", vertical);
        hold("Horizontal", horizontal);
        h.seconds(seconds, dt);
        hold("Vertical", 0);
        hold("Horizontal", 0);
    }

    GameObject* walker = nullptr;
};

TEST_F(WorldSolidsTest, AWalkerStopsAtAFenceSlidesAlongItAndStillEntersAVolumeOnTheWay) {
    // The near face is at 2.9, and the walker's radius of 0.3 stops its centre at 2.6.
    solid("Fence", {0, 0.6f, 3}, {8, 1.2f, 0.2f});
    // It spans x from 1.5 to 2.5, beside the straight way to the fence, so only the slide along
    // the fence can enter it.
    solid("Volume", {2, 1, 2.2f}, {1, 2, 1}, true);
    walk(2, 1);
    EXPECT_TRUE(isNear(walker->position(), {0, 0, 3 - 0.1f - 0.3f}, 0.02f)) << "stopped at the fence";

    walker->setRotation(Quat::axisAngle(Vec3::up(), 45)); // half right of straight at it: along it
    walk(1, 1);
    EXPECT_NEAR(walker->position().z, 2.6f, 0.02f);
    // At 45 degrees the share of 5 units a second that runs along the fence is 5 * sqrt(0.5),
    // about 3.54 in the second. The fence ends at x 4, not far beyond.
    EXPECT_NEAR(walker->position().x, 5 * std::sqrt(0.5f), 0.1f) << "slid along it at the speed across it";
    EXPECT_EQ(eventJournal, (std::vector<std::string>{"Walker<-Volume", "Volume<-Walker"}));

    walk(1, 1); // past its end it walks on freely
    EXPECT_GT(walker->position().z, 3.5f);
}

TEST_F(WorldSolidsTest, AFastWalkerDoesNotPassAThinWallOnLongFrames) {
    solid("Wall", {0, 1, 3}, {8, 2, 0.05f});
    walker->getComponent<LocomotionController>()->speedIndex = 5; // 14 units a second
    // At 14 units a second the longest frame is a step of 3.5 units, which from the origin ends
    // beyond the wall. Looking only at where a step ends would miss a wall 0.05 thick.
    for (float dt : {1.0f / 60, 0.1f, 0.25f}) {
        SCOPED_TRACE(dt);
        walker->setPosition({});
        walk(2, 1, 0, dt);
        EXPECT_NEAR(walker->position().z, 3 - 0.025f - 0.3f, 0.02f);
    }
}

TEST_F(WorldSolidsTest, OnlyShownEnabledSolidsAtTheWalkersHeightStopIt) {
    struct Case {
        const char* what;
        Vec3 at, size;
        bool trigger;
        // Applied to the obstacle after it is built and before the walk, to hide it or switch off
        // its collider.
        std::function<void(GameObject&)> change;
        bool stops;
    };
    auto none = [](GameObject&) {};
    // The walker takes up heights from 0 to 1.7. The kerb's top is at 0.4 and the beam's underside
    // at 2, so one is stepped over and the other passed under. The post is dead centre, and the
    // walker must stop there and not slip round it.
    const Case cases[] = {
        {"a wall", {0, 1, 3}, {8, 2, 0.4f}, false, none, true},
        {"a post dead ahead", {0, 1, 3}, {0.2f, 2, 0.2f}, false, none, true},
        {"a trigger volume", {0, 1, 3}, {8, 2, 0.4f}, true, none, false},
        {"a kerb below the knees", {0, 0.2f, 3}, {8, 0.4f, 0.4f}, false, none, false},
        {"a beam over the head", {0, 2.5f, 3}, {8, 1, 0.4f}, false, none, false},
        {"a hidden wall", {0, 1, 3}, {8, 2, 0.4f}, false, [](GameObject& o) { o.setActive(false); }, false},
        {"a disabled collider",
         {0, 1, 3},
         {8, 2, 0.4f},
         false,
         [](GameObject& o) { o.getComponent<BoxCollider>()->setEnabled(false); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        walker->setPosition({});
        GameObject& obstacle = solid("Obstacle", c.at, c.size, c.trigger);
        c.change(obstacle);
        // Free to go, it covers about 6 units and ends well beyond the obstacle at 3.
        walk(1.2f, 1);
        EXPECT_EQ(walker->position().z < 3, c.stops) << walker->position().z;
        // The obstacles stay in the scene, so each is hidden before the next case puts its own in
        // the same place.
        obstacle.setActive(false);
    }
}

TEST_F(WorldSolidsTest, HorseAndRiderOnFootDoNotWalkThroughEachOther) {
    // The horse's body as the horse prefab has it, 4 units behind the rider.
    GameObject& horse = character(h.scene(), "Horse", {0, 0, -4});
    // Only the box below may count as the horse's body, or the capsule every character gets would
    // take part as well.
    horse.getComponent<CapsuleCollider>()->setEnabled(false);
    auto& body = box(horse, {0.8f, 1.6f, 2.6f});
    body.center = {0, 1.2f, 0.2f};
    const float apart = 0.2f + 1.3f + 0.3f; // the body's front, and her radius
    struct Case {
        const char* what;
        GameObject* walking;
        GameObject* standing;
        float heading; // facing the other
    };
    const Case cases[] = {{"the horse walks into her", &horse, walker, 0},
                          {"she walks into the horse", walker, &horse, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        horse.setPosition({0, 0, -4});
        walker->setPosition({});
        // Both listeners read the same axes, so the one who stands has to stop listening or both
        // would walk.
        c.standing->getComponent<InputListener>()->setEnabled(false);
        c.walking->getComponent<InputListener>()->setEnabled(true);
        c.walking->setRotation(Quat::axisAngle(Vec3::up(), c.heading));
        Vec3 standingAt = c.standing->position();
        // Two seconds are enough for 10 units, while the gap to close is only 4 - 1.8 = 2.2, so
        // contact is certain and the rest of the time is spent pressing.
        walk(2, 1);
        EXPECT_NEAR(walker->position().z - horse.position().z, apart, 0.02f);
        EXPECT_TRUE(isNear(c.standing->position(), standingAt)) << "a walker pushes nobody";
    }
}

TEST_F(WorldSolidsTest, AnAgentStopsAtAWallAndSlidesRoundTheEndOfOne) {
    // Leaves the agent as the only thing that moves the walker.
    walker->getComponent<InputListener>()->setEnabled(false);
    auto& agent = add<NavAgent>(*walker);
    agent.speed = 4;
    agent.stoppingDistance = 0;
    GameObject& wall = solid("Wall", {0, 1, 3}, {8, 2, 0.2f});
    agent.setDestination({0, 0, 10});
    h.seconds(2);
    // At 4 units a second it would have come to z 8 without the wall, whose near face at 2.9 less
    // the radius gives 2.6.
    EXPECT_NEAR(walker->position().z, 2.6f, 0.02f);
    EXPECT_FALSE(agent.isMoving()) << "pressing on the wall is not moving";
    // The destination is kept while the agent is held up, and the second half of the test relies
    // on it: the walker goes on to z 10 without being told again.
    EXPECT_TRUE(agent.hasPath());

    // A short wall whose end the agent's shoulder meets: it brushes past.
    wall.setActive(false);
    walker->setPosition({});
    // The wall begins at x 0.1, inside the walker's radius of 0.3, so the agent has to give way
    // about 0.2 to the side and come back to x 0. Three seconds allow 12 units for the 10 it
    // needs.
    solid("Short", {0.6f, 1, 3}, {1, 2, 0.2f});
    h.seconds(3);
    EXPECT_TRUE(isNear(walker->position(), {0, 0, 10}, 0.05f));
    EXPECT_FALSE(agent.hasPath());
}

} // namespace
} // namespace wm::test
