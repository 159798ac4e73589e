/*
 * Checks the shape maths on its own, then the ray queries of a scene's physics world. The first
 * tests feed tables of boxes, balls and capsules to the overlap and ray functions, then check
 * turning by heading and blending of rotations; they need no scene. The raycast tests place
 * objects with colliders in a loaded scene and query it. One of them then switches an object and a
 * collider off between queries, so its later expectations rest on the earlier changes.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/world/Geometry.h"
#include "platform/world/PhysicsWorld.h"

namespace wm::test {
namespace {

// Takes the full edge length and stores half of it: the default cube spans -0.5 to 0.5 around its
// center.
OrientedBox cube(Vec3 center, float size = 1, float headingDegrees = 0) {
    return {center, Quat::axisAngle(Vec3::up(), headingDegrees), Vec3::one() * (size / 2)};
}
// A capsule whose segment has no length, so the ball cases also cover a zero-length axis in the
// capsule maths.
Capsule ball(Vec3 center, float radius) { return {center, center, radius}; }
// halfSegment leaves out the round caps: with a radius of 0.5 and a halfSegment of 3 the capsule
// reaches 3.5 up and down from its center.
Capsule upright(Vec3 center, float radius, float halfSegment) {
    return {center - Vec3{0, halfSegment, 0}, center + Vec3{0, halfSegment, 0}, radius};
}

TEST(WorldGeometry, OverlapsOfEveryPairOfShapes) {
    struct Case {
        const char* what;
        Shape a, b;
        bool overlap;
    };
    // The ball at 0.8 on each axis is 0.3 * sqrt(3) = 0.52 from the cube's corner, just over its
    // radius of 0.5. The capsule centered at 4.1 ends at 4.1 - 3.5 = 0.6, above the cube's top at
    // 0.5; at 3.95 it ends at 0.45. The crossing capsules' axes pass 0.3 apart, less than the 0.4
    // of both radii.
    const Case cases[] = {
        {"cubes side by side with a gap", cube({0, 0, 0}), cube({1.01f, 0, 0}), false},
        {"cubes sharing a face", cube({0, 0, 0}), cube({1.0f, 0, 0}), true},
        // A cube turned 45 degrees reaches sqrt(0.5) along x; its bounds would overlap
        // a cube whose corner its flat side passes.
        {"turned cube reaching a neighbour with its corner", cube({0, 0, 0}, 1, 45), cube({1.2f, 0, 0}), true},
        {"turned cubes whose bounds overlap but not their bodies", cube({0, 0, 0}, 1, 45), cube({1.1f, 0, 1.1f}, 1, 45),
         false},
        {"ball near a cube corner, inside its bounds", ball({0.8f, 0.8f, 0.8f}, 0.5f), cube({0, 0, 0}), false},
        {"ball touching a cube face", ball({0.9f, 0, 0}, 0.5f), cube({0, 0, 0}), true},
        {"balls apart", ball({0, 0, 0}, 1), ball({2.01f, 0, 0}, 1), false},
        {"balls touching", ball({0, 0, 0}, 1), ball({1.99f, 0, 0}, 1), true},
        {"capsule reaching over a cube with its side", upright({0.95f, 0, 0}, 0.5f, 3), cube({0, 0, 0}), true},
        {"capsule above a cube", upright({0, 4.1f, 0}, 0.5f, 3), cube({0, 0, 0}), false},
        {"capsule cap just touching a cube top", upright({0, 3.95f, 0}, 0.5f, 3), cube({0, 0, 0}), true},
        {"parallel capsules apart", upright({0, 0, 0}, 0.5f, 1), upright({1.01f, 0, 0}, 0.5f, 1), false},
        {"crossing capsules", Capsule{{-2, 0, 0}, {2, 0, 0}, 0.2f}, Capsule{{0, -2, 0.3f}, {0, 2, 0.3f}, 0.2f}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(overlaps(c.a, c.b), c.overlap) << c.what;
        // The order of the two shapes must not change the answer, also where they are of different
        // kinds.
        EXPECT_EQ(overlaps(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(WorldGeometry, RayEntryDistanceOrNothingWhenMissingBehindOrInside) {
    struct Case {
        const char* what;
        Shape shape;
        Vec3 origin, direction;
        std::optional<float> distance;
    };
    const Vec3 forward = Vec3::forward();
    // The distance runs to the first surface met: from y 10 down to the cap's top at 1 + 0.5 is
    // 8.5. A ray that starts inside a shape has no entry.
    const Case cases[] = {
        {"cube ahead", cube({0, 0, 5}), {0, 0, 0}, forward, 4.5f},
        {"turned cube ahead, met at its corner", cube({0, 0, 5}, 1, 45), {0, 0, 0}, forward, 5 - 0.70711f},
        {"cube beside the ray", cube({2, 0, 5}), {0, 0, 0}, forward, std::nullopt},
        {"cube behind", cube({0, 0, -5}), {0, 0, 0}, forward, std::nullopt},
        {"from inside a cube", cube({0, 0, 0}, 2), {0, 0, 0}, forward, std::nullopt},
        {"ball ahead", ball({0, 0, 10}, 1), {0, 0, 0}, forward, 9.0f},
        {"from inside a ball", ball({0, 0, 0}, 1), {0, 0, 0.5f}, forward, std::nullopt},
        {"capsule side", upright({0, 0, 6}, 0.5f, 1), {0, 0.8f, 0}, forward, 5.5f},
        {"capsule cap from above", upright({0, 0, 0}, 0.5f, 1), {0, 10, 0}, -Vec3::up(), 8.5f},
        {"capsule passed over", upright({0, 0, 6}, 0.5f, 1), {0, 2.0f, 0}, forward, std::nullopt},
    };
    for (const auto& c : cases) {
        auto t = rayEntry(c.shape, c.origin, c.direction);
        // Ends the test when only one side has a distance, so both optionals hold a value when
        // they are read below.
        ASSERT_EQ(t.has_value(), c.distance.has_value()) << c.what;
        if (t) {
            EXPECT_NEAR(*t, *c.distance, 1e-3f) << c.what;
        }
    }
}

TEST(WorldGeometry, HeadingTurnsTheShorterWayByAtMostTheStep) {
    Quat facingNorth = Quat::identity();
    EXPECT_NEAR(headingOf(turnHeadingTowards(facingNorth, {1, 0, 0}, 30).forward()), 30, 1e-3f);
    EXPECT_NEAR(headingOf(turnHeadingTowards(facingNorth, {-1, 0, 0.0f}, 30).forward()), -30, 1e-3f);
    // Only 45 degrees are left to turn, so a step of 90 stops on the target instead of passing it.
    EXPECT_NEAR(headingOf(turnHeadingTowards(facingNorth, {1, 0, 1}, 90).forward()), 45, 1e-3f);
    Quat facingWest = Quat::axisAngle(Vec3::up(), -170); // the target lies at +170
    // From -170 to +170 is 20 degrees across the back. A step of 5 that way gives -175, normalized
    // to 185; the long way round would give -165, or 195.
    EXPECT_NEAR(normalizeDegrees(headingOf(turnHeadingTowards(facingWest, {0.1736f, 0, -0.9848f}, 5).forward())), 185,
                1e-2f)
        << "across the back, not the long way round";
}

// The shop camera's turn: a share of the way, along the shorter arc, always a unit rotation.
TEST(WorldGeometry, NlerpTurnsAShareOfTheWayAlongTheShorterArc) {
    Quat north = Quat::identity();
    Quat east = Quat::axisAngle(Vec3::up(), 90);
    EXPECT_NEAR(angleBetween(nlerp(north, east, 0), north), 0, 0.01f);
    EXPECT_NEAR(angleBetween(nlerp(north, east, 1), east), 0, 0.01f);
    EXPECT_NEAR(angleBetween(nlerp(north, east, 5), east), 0, 0.01f) << "t is limited to 1";
    EXPECT_NEAR(angleBetween(nlerp(north, east, -1), north), 0, 0.01f) << "and to 0";
    EXPECT_NEAR(headingOf(nlerp(north, east, 0.5f).forward()), 45, 0.01f);
    // The same rotation with the other sign takes the short way too.
    Quat eastNegated{-east.x, -east.y, -east.z, -east.w};
    EXPECT_NEAR(headingOf(nlerp(north, eastNegated, 0.5f).forward()), 45, 0.01f);
    // Mixing the parts of two different unit quaternions gives a length below 1, so this holds
    // only if the result is scaled back.
    Quat q = nlerp(north, Quat::fromEuler({30, 200, 10}), 0.3f);
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-5f);
}

class WorldRaycastTest : public WorldTest {};

TEST_F(WorldRaycastTest, MeetsTheNearestOfTwoCollidersWithItsObjectTagAndDistance) {
    Scene& s = load();
    auto& far = make(s, "FarHorse", {0, 1, 10});
    far.tag = "Grey";
    sphere(far, 1);
    auto& nearBox = make(s, "NearHorse", {0, 1, 4});
    nearBox.tag = "Brown";
    box(nearBox, {1, 2, 2});

    // The box is 2 deep around z 4, so its near face is at z 3. The distance is in world units;
    // counted in lengths of this direction it would be 1.5.
    auto hit = PhysicsWorld::of(s).raycast({0, 1, 0}, {0, 0, 2}); // the direction need not be of unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &nearBox);
    EXPECT_EQ(hit->object->tag, "Brown");
    EXPECT_EQ(hit->collider, nearBox.getComponent<Collider>());
    EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
    EXPECT_TRUE(isNear(hit->point, {0, 1, 3}));

    // An inactive object is out of the very next query, with no frame stepped between, and the ray
    // goes on to the sphere's near side at 10 - 1 = 9.
    nearBox.setActive(false);
    hit = PhysicsWorld::of(s).raycast({0, 1, 0}, Vec3::forward());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &far);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);

    far.getComponent<Collider>()->setEnabled(false);
    EXPECT_FALSE(PhysicsWorld::of(s).raycast({0, 1, 0}, Vec3::forward()));
}

TEST_F(WorldRaycastTest, LengthTriggersOwnColliderAndEmptyDirection) {
    Scene& s = load();
    auto& rider = make(s, "Rider", {0, 0, 0});
    sphere(rider, 0.5f);
    auto& volume = make(s, "Volume", {0, 0, 3});
    box(volume, {2, 2, 2}, true);
    auto& tree = make(s, "Tree", {0, 0, 20});
    sphere(tree, 1);

    auto hit = PhysicsWorld::of(s).raycast(rider.position(), Vec3::forward());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &volume) << "a ray from inside the rider's own collider passes out of it";
    // A length of 0 sets no limit: the tree is still met, at 20 - 1 = 19.
    hit = PhysicsWorld::of(s).raycast(rider.position(), Vec3::forward(), 0, RayTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &tree);
    // The limit includes its end: 18.9 stops 0.1 short of the tree's surface, while 19.0 just
    // reaches it and counts.
    EXPECT_FALSE(PhysicsWorld::of(s).raycast(rider.position(), Vec3::forward(), 18.9f, RayTriggers::Ignore));
    EXPECT_TRUE(PhysicsWorld::of(s).raycast(rider.position(), Vec3::forward(), 19.0f, RayTriggers::Ignore));
    EXPECT_FALSE(PhysicsWorld::of(s).raycast(rider.position(), Vec3{}));
}

} // namespace
} // namespace wm::test
