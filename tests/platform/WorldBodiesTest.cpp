/*
 * Drops crates and a stone onto grounds and boxes and checks where and how they come to rest.
 * SetUp provides a flat ground; a crate is kinematic at first and falls once a test clears
 * isKinematic, while the test of bad values loads a scene of its own. Expected heights put a
 * crate's centre 0.5 above whatever carries it, and expected speeds follow from gravity of 9.81
 * and frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/world/Ground.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/RigidBody.h"

namespace wm::test {
namespace {

class WorldBodiesTest : public WorldTest {
protected:
    // A 1-unit crate with a kinematic body; the scene has a flat ground at y 0.
    RigidBody& crate(Scene& s, Vec3 position) {
        auto& o = make(s, "Crate", position);
        box(o);
        return add<RigidBody>(o);
    }
    void SetUp() override {
        Scene& s = load();
        add<Ground>(make(s, "Ground"));
    }
};

TEST_F(WorldBodiesTest, AKinematicBodyStaysWhereCodePutsItAndFallsOnceReleased) {
    RigidBody& body = crate(h.scene(), {0, 5, 0});
    body.addForce({0, 1000, 0}); // a kinematic body takes no forces
    h.seconds(1);
    EXPECT_TRUE(isNear(body.gameObject().position(), {0, 5, 0}));
    body.gameObject().setPosition({2, 6, 0});
    h.seconds(0.5f);
    EXPECT_TRUE(isNear(body.gameObject().position(), {2, 6, 0}));

    body.isKinematic = false;
    h.seconds(0.5f);
    float y = body.gameObject().position().y;
    // Half a second of free fall is 0.5 * 9.81 * 0.25 = 1.23 units; only 0.8 of that is asked for,
    // which leaves room for the error of moving in steps.
    EXPECT_LT(y, 6 - 0.5f * 9.81f * 0.25f * 0.8f) << "falls under gravity";
    EXPECT_GT(y, 0.5f);
    EXPECT_FALSE(body.isResting());

    h.seconds(1.5f);
    EXPECT_TRUE(isNear(body.gameObject().position(), {2, 0.5f, 0})) << "rests with its bottom on the ground";
    EXPECT_TRUE(body.isResting());
    EXPECT_NEAR(body.velocity.y, 0, 1e-6f);
    h.seconds(1);
    EXPECT_TRUE(isNear(body.gameObject().position(), {2, 0.5f, 0}));
}

TEST_F(WorldBodiesTest, ABodyLandsOnASolidBoxButFallsThroughATriggerAndOffTheEdge) {
    Scene& s = h.scene();
    auto& table = make(s, "Table", {0, 1, 0});
    box(table, {2, 2, 2}); // top at 2
    auto& mist = make(s, "Mist", {0, 4, 0});
    // Spans y 3.5 to 4.5, right across the crate's way down.
    box(mist, {4, 1, 4}, true);
    RigidBody& body = crate(s, {0.8f, 6, 0}); // its footprint half over the table
    body.isKinematic = false;
    h.seconds(2);
    EXPECT_TRUE(isNear(body.gameObject().position(), {0.8f, 2.5f, 0}));

    body.velocity = {3, 0, 0}; // pushed off the table, it slides, drops, and friction stops it
    h.seconds(3);
    Vec3 p = body.gameObject().position();
    EXPECT_NEAR(p.y, 0.5f, 1e-3f);
    // The table ends at x 1, so a crate 1 unit wide is clear of it once its centre is past 1.5.
    EXPECT_GT(p.x, 1.5f);
    EXPECT_NEAR(body.velocity.length(), 0, 1e-4f);
}

TEST_F(WorldBodiesTest, AContinuousForceActsDuringTheNextStepOnlyAndAnImpulseAtOnce) {
    RigidBody& body = crate(h.scene(), {0, 0.5f, 0});
    body.isKinematic = false;
    body.mass = 50;
    h.frames(2);
    ASSERT_TRUE(body.isResting());

    const float dt = 1.0f / 60;
    body.addForce({0, 50 * 600.0f, 0}); // 600 units/s^2 for one step
    EXPECT_NEAR(body.pendingForce().y, 30000, 1e-2f);
    h.frames(1);
    // 30000 / 50 = 600 units/s^2 less gravity, over 1/60 s, gives about 9.84 units/s; the next
    // frame takes off another 0.16.
    EXPECT_NEAR(body.velocity.y, (600 - 9.81f) * dt, 1e-3f);
    EXPECT_EQ(body.pendingForce().y, 0);
    h.frames(1);
    EXPECT_NEAR(body.velocity.y, (600 - 2 * 9.81f) * dt, 1e-3f) << "only gravity after that step";
    EXPECT_GT(body.gameObject().position().y, 0.5f);

    // An impulse changes the velocity within the call, with no frame needed: 100 / 50 = 2.
    body.addForce({100, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity.x, 2, 1e-4f);
    h.seconds(5);
    EXPECT_NEAR(body.gameObject().position().y, 0.5f, 1e-3f) << "the jump comes down again";
}

TEST_F(WorldBodiesTest, BodiesRestOnAHeightFieldAndHoldStillWhileTheGameIsPaused) {
    Scene& s = h.scene();
    auto& hill = make(s, "Hill", {0, 1, 0});
    auto& field = add<Ground>(hill);
    field.size = {10, 0, 10};
    field.columns = 2;
    field.rows = 2;
    // Heights run along x first, then row by row, and count from the hill's own y of 1.
    field.heights = {0, 4, 0, 4}; // rising toward +x: 1 at the -x edge, 5 at the +x edge
    RigidBody& body = crate(s, {2.5f, 20, 0});
    body.isKinematic = false;

    // With the clock stopped, a second of real time must not move a body that is free to fall.
    h.engine.clock().setTimeScale(0);
    h.seconds(1);
    EXPECT_TRUE(isNear(body.gameObject().position(), {2.5f, 20, 0}));
    h.engine.clock().setTimeScale(1);
    h.seconds(3);
    // Ground at x 2.5 is 1 + 4 * 0.75 = 4 on the hill, above the flat ground at 0.
    EXPECT_TRUE(isNear(body.gameObject().position(), {2.5f, 4.5f, 0}));
    float height = 0;
    EXPECT_FALSE(field.heightAt(5.5f, 0, height)) << "outside the field";
    EXPECT_NEAR(PhysicsWorld::of(s).groundHeight(5.5f, 0), 0, 1e-6f) << "the flat ground goes on";
}

TEST_F(WorldBodiesTest, BadSceneValuesAreReportedAndSafe) {
    load([](Scene& scene) {
        auto& o = scene.createObject("Broken");
        auto& ground = o.addComponent<Ground>();
        ground.columns = 3;
        ground.rows = 3;
        ground.heights = {1, 2, 3};
        auto& stone = scene.createObject("Stone");
        stone.setPosition({0, 3, 0});
        auto& body = stone.addComponent<RigidBody>();
        body.mass = 0;
        body.isKinematic = false;
    });
    EXPECT_TRUE(
        logged("Ground on /Broken: a height field of 3 x 3 needs 9 heights (at least 2 x 2), has 3; "
               "used as a flat plane"));
    EXPECT_TRUE(logged("RigidBody on /Stone: mass 0 is not above 0; 1 is used"));
    h.seconds(2);
    // The stone has no box, so its own position comes down to the ground, where a crate would stop
    // at 0.5.
    EXPECT_TRUE(isNear(h.scene().find("/Stone")->position(), {0, 0, 0})) << "lands on the flat plane";
}

} // namespace
} // namespace wm::test
