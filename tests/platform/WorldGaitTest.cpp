#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineHarness.h"
#include "platform/world/Animator.h"
#include "platform/world/Environment.h"
#include "platform/world/ProceduralGait.h"

namespace wm {
namespace {

// A four-legged character of pivots, on its own or under a carrier.
struct Walker {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    std::vector<GameObject*> legs;
    ProceduralGait* gait = nullptr;
    Animator* animator = nullptr;

    void build(Scene& s, GameObject* parent = nullptr, bool withAnimator = false) {
        root = &s.createObject("Horse", parent);
        if (withAnimator) {
            animator = &root->addComponent<Animator>();
            animator->parameters = {"Moving", "Walk", "Trot", "Gallop", "Fighting", "Dead"};
        }
        body = &s.createObject("Body", root);
        for (const char* name : {"FL", "FR", "HL", "HR"}) legs.push_back(&s.createObject(name, body));
        gait = &root->addComponent<ProceduralGait>();
        gait->legs = legs;
        gait->body = body;
    }
    // Largest angle of any leg away from its rest pose.
    [[nodiscard]] float legSwing() const {
        float most = 0;
        for (auto* leg : legs) most = std::max(most, angleBetween(leg->transform().localRotation, Quat::identity()));
        return most;
    }
};

TEST(ProceduralGait, StandsStillUntilItMovesThenSwingsItsLegs) {
    test::EngineHarness h;
    Walker w;
    h.scenes.add("Main", [&](Scene& s) { w.build(s); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    h.frames(30);
    EXPECT_EQ(w.gait->gait(), ProceduralGait::Gait::Stand);
    EXPECT_LT(w.legSwing(), 0.01f);

    float most = 0;
    for (int i = 0; i < 90; ++i) {
        w.root->setPosition(w.root->position() + Vec3{0, 0, 2.0f / 60});
        h.frames(1);
        most = std::max(most, w.legSwing());
    }
    EXPECT_EQ(w.gait->gait(), ProceduralGait::Gait::Walk);
    EXPECT_NEAR(w.gait->measuredSpeed(), 2.0f, 0.1f);
    EXPECT_GT(most, 15.0f);
}

TEST(ProceduralGait, TheAnimatorsGaitParametersPickTheGaitAndAGallopRocksTheBody) {
    test::EngineHarness h;
    Walker w;
    h.scenes.add("Main", [&](Scene& s) { w.build(s, nullptr, true); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    w.animator->setBool("Moving", true);
    w.animator->setBool("Walk", true);
    float walkPitch = 0;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        walkPitch = std::max(walkPitch, angleBetween(w.body->transform().localRotation, Quat::identity()));
    }
    EXPECT_EQ(w.gait->gait(), ProceduralGait::Gait::Walk);
    EXPECT_LT(walkPitch, 0.5f);
    w.animator->setBool("Walk", false);
    w.animator->setBool("Gallop", true);
    float gallopPitch = 0;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        gallopPitch = std::max(gallopPitch, angleBetween(w.body->transform().localRotation, Quat::identity()));
    }
    EXPECT_EQ(w.gait->gait(), ProceduralGait::Gait::Gallop);
    EXPECT_GT(gallopPitch, 4.0f);
    w.animator->setBool("Moving", false);
    h.frames(2);
    EXPECT_EQ(w.gait->gait(), ProceduralGait::Gait::Stand);
}

TEST(ProceduralGait, HoldsThePoseWhilePausedAndRestoresItWhenHidden) {
    test::EngineHarness h;
    Walker w;
    h.scenes.add("Main", [&](Scene& s) { w.build(s, nullptr, true); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    w.animator->setBool("Moving", true);
    w.animator->setBool("Trot", true);
    h.frames(7);
    Quat held = w.legs[0]->transform().localRotation;
    h.engine.clock().setTimeScale(0);
    h.frames(20);
    EXPECT_EQ(w.legs[0]->transform().localRotation, held);
    w.root->setActive(false);
    EXPECT_EQ(w.legs[0]->transform().localRotation, Quat::identity());
}

TEST(ProceduralGait, ACharacterCarriedByAnotherSitsInsteadOfWalking) {
    test::EngineHarness h;
    Walker horse, rider;
    h.scenes.add("Main", [&](Scene& s) {
        horse.build(s);
        rider.build(s, horse.root);
        rider.gait->quadruped = false;
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    for (int i = 0; i < 60; ++i) {
        horse.root->setPosition(horse.root->position() + Vec3{0, 0, 8.0f / 60});
        h.frames(1);
    }
    EXPECT_EQ(rider.gait->gait(), ProceduralGait::Gait::Stand);
    Quat seated = rider.legs[0]->transform().localRotation;
    h.frames(5);
    EXPECT_EQ(rider.legs[0]->transform().localRotation, seated) << "the legs stay in the seat";
    EXPECT_GT(angleBetween(seated, Quat::identity()), 45.0f);
}

// An animal killed while it fights: it stops rearing and falls over across half a second,
// its body rolled onto its side and sunk by its lieDrop.
TEST(ProceduralGait, ADeadCharacterFallsOverAndNoLongerRears) {
    test::EngineHarness h;
    Walker w;
    h.scenes.add("Main", [&](Scene& s) { w.build(s, nullptr, true); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    w.gait->lieDrop = 0.3f;
    w.animator->setBool("Fighting", true);
    h.frames(30);
    EXPECT_GT(angleBetween(w.body->transform().localRotation, Quat::identity()), 10.0f) << "it rears to fight";

    w.animator->setBool("Dead", true);
    h.seconds(0.25f);
    float halfway = w.body->transform().localRotation.euler().z;
    h.seconds(0.5f);
    Vec3 lying = w.body->transform().localRotation.euler();
    EXPECT_GT(halfway, 10.0f);
    EXPECT_LT(halfway, 70.0f);
    EXPECT_NEAR(lying.z, 80, 0.5f);
    EXPECT_NEAR(std::fmod(lying.x + 360, 360), 0, 0.5f) << "no rearing when dead, though Fighting is still set";
    EXPECT_NEAR(w.body->transform().localPosition.y, -0.3f, 0.001f);
}

// A rabbit's front legs swing together, and so do its hind legs, while its body leaps.
TEST(ProceduralGait, AHopperMovesItsLegsInPairsAndLeaps) {
    test::EngineHarness h;
    Walker w;
    h.scenes.add("Main", [&](Scene& s) { w.build(s); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    w.gait->hops = true;
    float highest = 0;
    for (int i = 0; i < 90; ++i) {
        w.root->setPosition(w.root->position() + Vec3{0, 0, 2.0f / 60});
        h.frames(1);
        EXPECT_EQ(w.legs[0]->transform().localRotation, w.legs[1]->transform().localRotation);
        EXPECT_EQ(w.legs[2]->transform().localRotation, w.legs[3]->transform().localRotation);
        highest = std::max(highest, w.body->transform().localPosition.y);
    }
    EXPECT_GT(highest, 3 * w.gait->bobHeight);
}

TEST(Environment, SunDirectionFollowsElevationAndHeading) {
    Environment e;
    e.sunElevation = 90;
    EXPECT_NEAR(e.sunDirection().y, 1.0f, 1e-5f);
    e.sunElevation = 0;
    e.sunHeading = 90;
    EXPECT_NEAR(e.sunDirection().x, 1.0f, 1e-5f);
    e.sunHeading = 0;
    EXPECT_NEAR(e.sunDirection().z, 1.0f, 1e-5f);
}

} // namespace
} // namespace wm
