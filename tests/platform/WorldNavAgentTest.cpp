/*
 * Drives navigation agents through small scenes and checks where they stand after simulated time.
 * A helper builds an agent, most tests hand it a destination, and the harness then steps frames or
 * seconds before the position and path state are read. Expected positions are mostly speed times
 * elapsed time, cut short by the stopping distance.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/world/Geometry.h"
#include "platform/world/Ground.h"
#include "platform/world/NavAgent.h"

namespace wm::test {
namespace {

class WorldNavAgentTest : public WorldTest {
protected:
    NavAgent& agent(Scene& s, Vec3 position, float speed = 2) {
        auto& a = add<NavAgent>(make(s, "Fox", position));
        a.speed = speed;
        a.stoppingDistance = 0.5f;
        a.angularSpeed = 90;
        return a;
    }
};

TEST_F(WorldNavAgentTest, WalksToItsDestinationFacingItsWayAndStops) {
    NavAgent& fox = agent(load(), {0, 0, 0});
    GameObject& o = fox.gameObject();
    fox.setDestination({10, 0, 0});
    h.frames(1);
    EXPECT_TRUE(fox.isMoving());
    EXPECT_NEAR(headingOf(o.forward()), 1.5f, 1e-3f) << "turns at 90 degrees per second";
    EXPECT_NEAR(o.position().x, 2.0f / 60, 1e-4f) << "walks straight at its speed while it turns";

    h.seconds(4);
    // By now 241 frames have run, so x is about 8.03, still short of the 9.5 where the agent
    // stops.
    EXPECT_NEAR(o.position().x, 2 * (4 + 1.0f / 60), 1e-3f);
    EXPECT_NEAR(headingOf(o.forward()), 90, 1e-3f);
    EXPECT_TRUE(fox.hasPath());

    // The 9.5 units take 4.75 s, so these two seconds run well past the arrival.
    h.seconds(2);
    EXPECT_TRUE(isNear(o.position(), {9.5f, 0, 0}, 1e-3f)) << "stops at its stopping distance";
    EXPECT_FALSE(fox.hasPath());
    h.frames(1);
    EXPECT_FALSE(fox.isMoving());
    h.seconds(1);
    EXPECT_TRUE(isNear(o.position(), {9.5f, 0, 0}, 1e-3f));
}

TEST_F(WorldNavAgentTest, ADestinationAtOrAboveItsOwnPositionMeansStandingStill) {
    NavAgent& bear = agent(load(), {3, 0, 4});
    // The second destination differs only in height, so neither leaves any horizontal distance to
    // walk.
    for (Vec3 destination : {Vec3{3, 0, 4}, Vec3{3, 1, 4}}) {
        bear.setDestination(destination);
        h.seconds(1);
        EXPECT_TRUE(isNear(bear.gameObject().position(), {3, 0, 4}));
        EXPECT_FALSE(bear.isMoving());
    }
}

TEST_F(WorldNavAgentTest, FollowsTheGroundAndHoldsStillWhenDisabled) {
    Scene& s = load();
    auto& slope = add<Ground>(make(s, "Slope"));
    slope.size = {100, 0, 100};
    slope.columns = 2;
    slope.rows = 2;
    slope.heights = {0, 0, 10, 10}; // 10 units up over 100 toward +z
    NavAgent& deer = agent(s, {0, 5, 0}, 5);
    deer.stoppingDistance = 0;
    deer.setDestination({0, 0, 20});
    h.seconds(2);
    // The ground is 5 + z / 10 high here. Two seconds at 5 units a second give z 10 and height 6;
    // a speed measured along the slope would give z 9.95, outside the tolerance.
    EXPECT_TRUE(isNear(deer.gameObject().position(), {0, 6, 10}, 0.02f));

    deer.setEnabled(false);
    h.seconds(1);
    EXPECT_TRUE(isNear(deer.gameObject().position(), {0, 6, 10}, 0.02f));
    EXPECT_FALSE(deer.isMoving());
    // The destination survives being disabled: nothing sets it again, and the remaining 10 units
    // take two of these three seconds.
    deer.setEnabled(true);
    h.seconds(3);
    EXPECT_TRUE(isNear(deer.gameObject().position(), {0, 7, 20}, 1e-3f));
}

TEST_F(WorldNavAgentTest, ACopyHeadsWhereItsOriginalHeads) {
    Scene& s = load();
    NavAgent& walker = agent(s, {0, 0, 0});
    NavAgent& idler = agent(s, {5, 0, 0});
    walker.setDestination({0, 0, 10});
    auto& walkerCopy = *s.instantiate(walker.gameObject(), {1, 0, 0}, Quat::identity()).getComponent<NavAgent>();
    auto& idlerCopy = *s.instantiate(idler.gameObject(), {6, 0, 0}, Quat::identity()).getComponent<NavAgent>();
    h.seconds(1);
    EXPECT_TRUE(walkerCopy.hasPath());
    EXPECT_GT(walkerCopy.gameObject().position().z, 1.5f);
    EXPECT_FALSE(idlerCopy.hasPath()) << "a copy of an agent without a destination does not walk to the origin";
    EXPECT_TRUE(isNear(idlerCopy.gameObject().position(), {6, 0, 0}));
}

} // namespace
} // namespace wm::test
