/*
 * Checks the depth of water, how a horse wades in it and the splashes it makes. Depth is tried
 * first on its own, at points of a round pond and of a straight river, and then through a horse
 * that walks into the pond by a held axis. The bed acts as ground, so the horse goes down as it
 * wades, and depth in turn sets its speed and where it must stop. Splashes are copies of a hidden
 * template, counted in the scene while the horse moves and after it stands.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Geometry.h"
#include "platform/world/Ground.h"
#include "platform/world/InputAxes.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/Water.h"

namespace wm::test {
namespace {

// A meadow with a round pond 20 across and 2 deep (its bed falls over 4 units from the
// shore) centred 15 units ahead of a horse at the origin facing +z, which wades up to
// 1 deep at half speed where it is that deep.
class WorldWaterTest : public WorldTest {
protected:
    void SetUp() override {
        load([this](Scene& s) {
            add<Ground>(s.createObject("Meadow"));
            pondObject = &make(s, "Pond", {0, 0, 15});
            // The scale gives the pond its 20 units across; how deep it is comes from the depth
            // field and not from the thin y scale.
            pondObject->setLocalScale({20, 0.05f, 20});
            pond = &add<Water>(*pondObject);
            pond->round = true;
            pond->depth = 2;
            pond->shore = {4, 4};
            splash = &make(s, "Splash");
            // The template stays hidden; the tests count its copies.
            splash->setActive(false);
            pond->splash = splash;
            pond->splashSound = &add<AudioSource>(make(s, "SplashSound"));
            horse = &make(s, "Horse");
            controller = &add<LocomotionController>(*horse);
            controller->speeds = {0, 2, 5};
            controller->speedIndex = 2;
            controller->turnSpeed = 90;
            controller->wadeDepth = 1;
            controller->wadingSpeed = 0.5f;
            add<InputListener>(*horse);
        });
    }
    void hold(const char* axis, float value) { InputAxes::of(h.scene()).setEngineAxis(axis, value); }
    [[nodiscard]] float depthAtTheHorse() { return PhysicsWorld::of(h.scene()).waterDepth(horse->position()); }

    GameObject* pondObject = nullptr;
    Water* pond = nullptr;
    GameObject* splash = nullptr;
    GameObject* horse = nullptr;
    LocomotionController* controller = nullptr;
};

TEST_F(WorldWaterTest, TheBedFallsFromTheShoreToItsDepthAndOpenEndsKeepTheirDepth) {
    auto& stretch = make(h.scene(), "River", {100, 0.5f, 0});
    stretch.setLocalScale({20, 0.05f, 8});
    stretch.setRotation(Quat::axisAngle(Vec3::up(), 90)); // its x along the world's -z
    auto& river = add<Water>(stretch);
    river.depth = 3;
    river.shore = {0, 2}; // open ends, two units of bank on each side
    struct Case {
        const char* what;
        const Water* water;
        float x, z, depth;
    };
    // The pond's edge is at z 5 and its bed falls 2 over 4 units, so z 7, two units in, is 1 deep.
    // The turned river covers x 96 to 104 and z -10 to 10: x 103 is one unit into a bank of two,
    // half of 3, while the ends have no bank and keep the full depth up to z -10.
    const Case cases[] = {
        {"the pond's middle", pond, 0, 15, 2},
        {"half way down its shore", pond, 0, 7, 1},
        {"its shore's foot", pond, 6, 15, 2},
        {"its edge", pond, 0, 5, 0},
        {"beyond it", pond, 0, 4, 0},
        {"the river's middle", &river, 100, 0, 3},
        {"a unit into its bank", &river, 103, 0, 1.5f},
        {"its open end", &river, 100, -9.99f, 3},
        {"past its end", &river, 100, -10.1f, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.water->depthAt(c.x, c.z), c.depth, 0.01f) << c.what;
    EXPECT_NEAR(river.surface(), 0.5f, 1e-4f);
    EXPECT_NEAR(PhysicsWorld::of(h.scene()).groundHeight(103, 0), 0.5f - 1.5f, 0.01f) << "its bed is the ground";

    // A deck over the water is dry ground: the bed does not reach up through it.
    auto& deck = add<Ground>(make(h.scene(), "Deck", {100, 0.9f, 0}));
    deck.size = {8, 0, 3};
    const PhysicsWorld& physics = PhysicsWorld::of(h.scene());
    EXPECT_NEAR(physics.groundHeight(100, 0, 1.4f), 0.9f, 1e-4f);
    // The same spot gives no water at the deck's height and the river below it, so the answer
    // depends on the height of the point and not only on x and z.
    EXPECT_EQ(physics.waterAt({100, 0.9f, 0}), nullptr);
    EXPECT_EQ(physics.waterAt({100, -2.5f, 0.5f}), &river) << "under the deck, in the river";
}

TEST_F(WorldWaterTest, AHorseWadesInSlowerAndSlowerStopsWhereItIsTooDeepAndWadesAlongTheShore) {
    hold("Vertical", 1);
    // One second at 5 units a second brings the horse just to the edge at z 5.
    h.seconds(1);
    EXPECT_NEAR(horse->position().z, 5, 0.01f) << "on dry ground at full speed";
    h.seconds(1);
    EXPECT_LT(horse->position().z, 9) << "slower in the water";
    EXPECT_LT(horse->position().y, -0.5f) << "down on the bed";
    h.seconds(3);
    EXPECT_NEAR(depthAtTheHorse(), 1, 0.05f) << "it stops where the water is as deep as it wades";
    // The bed falls half a unit for each unit walked, so the wading depth of 1 is reached 2 units
    // in from the edge.
    EXPECT_NEAR(horse->position().z, 7, 0.1f);

    hold("Horizontal", 1); // turning along the shore, it wades round it, never deeper
    float deepest = 0;
    Vec3 from = horse->position();
    for (int i = 0; i < 180; ++i) {
        h.frames(1);
        deepest = std::max(deepest, depthAtTheHorse());
        // At 90 degrees a second and 60 frames a second, these 31 frames turn it by about 46
        // degrees; from there on it walks with the new heading.
        if (i == 30) hold("Horizontal", 0);
    }
    // The greatest depth of all frames is kept, so a short dip beyond the wading depth is caught
    // even if the horse ends up shallower.
    EXPECT_LE(deepest, 1.01f);
    EXPECT_GT(distance(from, horse->position()), 2) << "along the shore";

    hold("Vertical", 0);
    hold("Horizontal", 0);
    horse->setPosition({0, -2, 15}); // put where it is far too deep, it can walk out
    horse->setRotation(Quat::axisAngle(Vec3::up(), 180));
    hold("Vertical", 1);
    // The way out is 10 units. Even at half speed throughout, 2.5 a second, it takes 4 seconds, so
    // 8 leave plenty over.
    h.seconds(8);
    EXPECT_EQ(depthAtTheHorse(), 0);
    EXPECT_NEAR(horse->position().y, 0, 0.01f);
}

TEST_F(WorldWaterTest, GoingInSplashesOnTheSurfaceAndWadingOnSplashesAgain) {
    hold("Vertical", 1);
    // The edge is reached after one second, so the horse has been in the water for 0.3 of a
    // second, long enough for the first splash alone.
    h.seconds(1.3f); // just in
    EXPECT_EQ(h.scene().liveCopies(*splash), 1);
    EXPECT_TRUE(pond->splashSound->isPlaying());
    for (const GameObject* o : h.scene().objects()) {
        // Copies carry the template's name, so the template itself has to be left out by its
        // address.
        if (o->name() == "Splash" && o != splash) {
            EXPECT_NEAR(o->position().y, pond->surface(), 1e-4f);
        }
    }
    pond->splashEvery = 0.5f;
    h.seconds(1);
    EXPECT_GE(h.scene().liveCopies(*splash), 2) << "again as it wades on";
    hold("Vertical", 0);
    // Long enough for the copies already made to go, so a count of 0 also shows that no new ones
    // were added.
    h.seconds(3);
    EXPECT_EQ(h.scene().liveCopies(*splash), 0) << "standing in it makes none, and the copies go";
}

} // namespace
} // namespace wm::test
