#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineHarness.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/Environment.h"
#include "platform/world/ProceduralGait.h"

namespace wm {
namespace {

// A four-legged character of pivots, on its own or under a carrier.
struct Walker {
    // These pointers stay null until the builder has run, which happens inside loadSceneNow, so a
    // test may use them only after the load has succeeded.
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    // The order matters: entries 0 and 1 are the front pair and 2 and 3 the hind pair, as the
    // hopper test relies on.
    std::vector<GameObject*> legs;
    ProceduralGait* gait = nullptr;
    // Stays null unless build is asked for an animator; such a walker changes gait only by being
    // moved.
    Animator* animator = nullptr;

    void build(Scene& s, GameObject* parent = nullptr, bool withAnimator = false) {
        root = &s.createObject("Horse", parent);
        if (withAnimator) {
            animator = &root->addComponent<Animator>();
            animator->parameters = {"Moving", "Walk", "Trot", "Gallop", "Fighting", "Dead"};
        }
        // The legs hang under the body, so whatever rocks or lifts the body carries them along,
        // and their local rotations show the swing alone.
        body = &s.createObject("Body", root);
        for (const char* name : {"FL", "FR", "HL", "HR"}) legs.push_back(&s.createObject(name, body));
        gait = &root->addComponent<ProceduralGait>();
        gait->legs = legs;
        gait->body = body;
    }
    // Largest angle of any leg away from its rest pose.
    [[nodiscard]] float legSwing() const {
        // The result is in degrees. Identity counts as rest because build leaves the legs
        // unrotated.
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
        // One frame lasts 1/60 second, so 2/60 units per frame is the 2 units per second that
        // measuredSpeed must report. The root is moved before the frame, so that frame already
        // sees the step.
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
    // The root never moves in this test, so a gait other than Stand can come only from these
    // parameters.
    w.animator->setBool("Moving", true);
    w.animator->setBool("Walk", true);
    float walkPitch = 0;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        walkPitch = std::max(walkPitch, angleBetween(w.body->transform().localRotation, Quat::identity()));
    }
    EXPECT_EQ(w.gait->gait(), ProceduralGait::Gait::Walk);
    EXPECT_LT(walkPitch, 0.5f);
    // Walk is cleared before Gallop is set, so that one gait parameter at a time is true.
    w.animator->setBool("Walk", false);
    w.animator->setBool("Gallop", true);
    // A fresh maximum, so the gallop has to rock the body by itself: over 4 degrees, where the
    // walk stayed below 0.5.
    float gallopPitch = 0;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        gallopPitch = std::max(gallopPitch, angleBetween(w.body->transform().localRotation, Quat::identity()));
    }
    EXPECT_EQ(w.gait->gait(), ProceduralGait::Gait::Gallop);
    EXPECT_GT(gallopPitch, 4.0f);
    // Gallop is still set here, so standing shows that Moving has the last word over the gait
    // parameters.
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
    // With a time scale of zero the next 20 frames still run but bring no game time, so the stride
    // must not advance at all.
    h.engine.clock().setTimeScale(0);
    h.frames(20);
    EXPECT_EQ(w.legs[0]->transform().localRotation, held);
    // No frame runs between hiding and the check, so the rest pose has to be restored during
    // setActive itself.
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
        // The horse covers 8 units per second and takes the rider, its child, along. Her place in
        // the world changes but her place on the horse does not, and that must not count as
        // walking.
        horse.root->setPosition(horse.root->position() + Vec3{0, 0, 8.0f / 60});
        h.frames(1);
    }
    EXPECT_EQ(rider.gait->gait(), ProceduralGait::Gait::Stand);
    // Taken after the ride. The horse also stands still during the next five frames, so the seated
    // pose must depend neither on time nor on the carrier's speed.
    Quat seated = rider.legs[0]->transform().localRotation;
    h.frames(5);
    EXPECT_EQ(rider.legs[0]->transform().localRotation, seated) << "the legs stay in the seat";
    // Astride, not on a chair: each leg hangs down its own flank, a little forward.
    for (std::size_t i : {0u, 1u}) {
        // Turning the leg's own downward unit vector gives the direction it points in. A y below
        // -0.75 keeps it within about 41 degrees of straight down.
        Vec3 down = rider.legs[i]->transform().localRotation.rotate({0, -1, 0});
        EXPECT_LT(down.y, -0.75f) << "leg " << i << " hangs down";
        EXPECT_GT(down.z, 0.1f) << "leg " << i << " a little forward";
        // Leg 0 must lean to +x and leg 1 to -x, so the sign is flipped for one bound to serve
        // both. build places both legs at the same point, so the side cannot come from their
        // positions.
        EXPECT_GT(i == 0 ? down.x : -down.x, 0.4f) << "leg " << i << " down its own side";
    }
}

// A load in the arms (the wood a rider carries) holds them forward and still while it is
// shown, walking or standing; once it is put down they swing with the steps again.
TEST(ProceduralGait, ArmsHoldALoadInFrontWhileItIsShown) {
    test::EngineHarness h;
    Walker w;
    GameObject* armL = nullptr;
    GameObject* armR = nullptr;
    GameObject* load = nullptr;
    h.scenes.add("Main", [&](Scene& s) {
        w.build(s);
        w.gait->quadruped = false;
        w.gait->legs.resize(2);
        armL = &s.createObject("ArmL", w.body);
        armR = &s.createObject("ArmR", w.body);
        w.gait->arms = {armL, armR};
        load = &s.createObject("Wood", w.root);
        w.gait->load = load;
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    auto walk = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            w.root->setPosition(w.root->position() + Vec3{0, 0, 2.0f / 60});
            h.frames(1);
        }
    };
    walk(60);
    for (GameObject* arm : {armL, armR}) {
        Vec3 hand = arm->transform().localRotation.rotate({0, -1, 0});
        EXPECT_GT(hand.z, 0.8f) << arm->name() << " reaches forward under the load";
    }
    Quat held = armL->transform().localRotation;
    walk(20);
    EXPECT_LT(angleBetween(armL->transform().localRotation, held), 0.01f) << "and stays there";

    load->setActive(false);
    float most = 0;
    for (int i = 0; i < 60; ++i) {
        walk(1);
        Vec3 hand = armL->transform().localRotation.rotate({0, -1, 0});
        most = std::max(most, std::abs(hand.z));
    }
    EXPECT_LT(most, 0.6f) << "put down, the arms swing beside the body again";
}

// The tail swings from its root, not its middle: the top of its shape stays where it is
// attached while it lifts behind at a gallop; the mane ripples with the steps.
TEST(ProceduralGait, TheTailSwingsFromItsRootAndLiftsAtAGallopWhileTheManeRipples) {
    test::EngineHarness h;
    Walker w;
    GameObject *tail = nullptr, *mane = nullptr;
    h.scenes.add("Main", [&](Scene& s) {
        w.build(s, nullptr, true);
        mane = &s.createObject("Mane", w.body);
        // Mane and tail rest at a tilt, so the swing has to be added to the rest rotation, and
        // hiding must bring back that tilt and not identity.
        mane->setLocalRotation(Quat::fromEuler({33, 0, 0}));
        tail = &s.createObject("Tail", w.body);
        tail->setLocalPosition({0, 1.03f, -1.28f});
        tail->setLocalRotation(Quat::fromEuler({15, 0, 0}));
        tail->setLocalScale({0.2f, 1.0f, 0.24f});
        w.gait->mane = mane;
        w.gait->tail = tail;
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    const Quat tailRest = tail->transform().localRotation, maneRest = mane->transform().localRotation;
    // Where the tail is attached, on the body that carries it (and bobs with the steps).
    auto root = [&] { return w.body->inverseTransformPoint(tail->transformPoint({0, 0.5f, 0})); };
    const Vec3 attached = root();
    auto run = [&](int frames, float& tailMost, float& maneMost) {
        tailMost = maneMost = 0;
        for (int i = 0; i < frames; ++i) {
            h.frames(1);
            tailMost = std::max(tailMost, angleBetween(tail->transform().localRotation, tailRest));
            maneMost = std::max(maneMost, angleBetween(mane->transform().localRotation, maneRest));
            // Turning about the middle alone would fail here: at 30 degrees a point 0.5 from the
            // middle moves about 0.26. The position must therefore be corrected in the same frame
            // as the rotation.
            EXPECT_LT(distance(root(), attached), 1e-4f) << "frame " << i;
        }
    };
    float tailMost = 0, maneMost = 0;
    run(120, tailMost, maneMost);
    EXPECT_LT(tailMost, 16.0f) << "standing, a swish now and then";
    EXPECT_LT(maneMost, 4.0f);
    w.animator->setBool("Moving", true);
    w.animator->setBool("Gallop", true);
    run(60, tailMost, maneMost);
    EXPECT_GT(tailMost, 30.0f) << "lifted behind";
    EXPECT_GT(maneMost, 8.0f);
    w.root->setActive(false);
    EXPECT_EQ(tail->transform().localRotation, tailRest);
    EXPECT_LT(distance(root(), attached), 1e-5f);
}

// A saddle beside the body rides on it: as the gallop rocks and bobs the body, the saddle
// keeps its place on it, and both come back to rest when the character is put away.
TEST(ProceduralGait, WhatSitsOnTheBodyBobsAndRocksWithIt) {
    test::EngineHarness h;
    Walker w;
    GameObject* saddle = nullptr;
    h.scenes.add("Main", [&](Scene& s) {
        w.build(s, nullptr, true);
        // The saddle is a child of the root and not of the body, so only its entry in onBody makes
        // it follow.
        saddle = &s.createObject("Saddle", w.root);
        saddle->setLocalPosition({0, 1.7f, 0.05f});
        // This offset separates the body's pivot from the root's origin, so turning the saddle
        // about the wrong one of the two would shift it on the body.
        w.body->setLocalPosition({0, 0.1f, 0});
        w.gait->onBody = {saddle};
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    // In the body's space the saddle's place stays constant only if both move as one rigid piece.
    auto onTheBody = [&] { return w.body->inverseTransformPoint(saddle->position()); };
    const Vec3 place = onTheBody();
    w.animator->setBool("Moving", true);
    w.animator->setBool("Gallop", true);
    float rocked = 0;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        rocked = std::max(rocked, angleBetween(saddle->rotation(), Quat::identity()));
        EXPECT_LT(distance(onTheBody(), place), 1e-4f) << "frame " << i;
        EXPECT_LT(angleBetween(saddle->rotation(), w.body->rotation()), 1e-2f);
    }
    EXPECT_GT(rocked, 4.0f);
    w.root->setActive(false);
    EXPECT_EQ(saddle->transform().localPosition, (Vec3{0, 1.7f, 0.05f}));
    EXPECT_EQ(saddle->transform().localRotation, Quat::identity());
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
    // Half of the fall: the wide band from 10 to 70 degrees demands a pose between standing and
    // the final 80, without fixing how the fall is eased.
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
        // The root moves only along z and the body starts at local height 0, so this is the height
        // of the leap alone.
        highest = std::max(highest, w.body->transform().localPosition.y);
    }
    // Three times the bob height tells a leap from the ordinary bob of a step.
    EXPECT_GT(highest, 3 * w.gait->bobHeight);
}

// A walker trotting at some place from a camera looking along +z, beside the same walker
// in a scene without a camera, where everything is posed every frame: its body (and what
// sits on it) is posed alike every frame wherever it is; its legs take the same pose every
// frame near the camera, on every second frame further off in view (every fourth further
// still), never out of view or beyond its draw distance, and at once as it comes into view.
TEST(ProceduralGait, PosesInFullOnlyWhatTheCameraMayShow) {
    struct Case {
        const char* what;
        Vec3 at;
        float drawDistance; // of its layer; 0: the far plane
        int posedFrames;    // of 40
    };
    const Case cases[] = {
        {"near, in view", {0, 0, 10}, 0, 40},
        {"near, behind the camera", {0, 0, -10}, 0, 40},
        {"far, in view", {0, 0, 40}, 0, 20},
        {"further, in view", {0, 0, 80}, 0, 10},
        {"far, behind the camera", {0, 0, -40}, 0, 0},
        {"far, off to the side", {60, 0, 5}, 0, 0},
        {"in view, beyond its draw distance", {0, 0, 40}, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::EngineHarness seen, alone;
        Walker w, reference;
        GameObject* eye = nullptr;
        seen.scenes.add("Main", [&](Scene& s) {
            eye = &s.createObject("Eye");
            eye->addComponent<Camera>().layerCullDistances[0] = c.drawDistance;
            w.build(s);
            w.root->setPosition(c.at);
        });
        alone.scenes.add("Main", [&](Scene& s) {
            reference.build(s);
            reference.root->setPosition(c.at);
        });
        ASSERT_TRUE(seen.engine.loadSceneNow("Main"));
        ASSERT_TRUE(alone.engine.loadSceneNow("Main"));
        int posed = 0;
        auto trot = [&] {
            for (Walker* walker : {&w, &reference})
                walker->root->setPosition(walker->root->position() + Vec3{4.5f / 60, 0, 0});
            seen.frames(1);
            alone.frames(1);
        };
        for (int i = 0; i < 40; ++i) {
            trot();
            EXPECT_EQ(w.body->transform().localPosition, reference.body->transform().localPosition);
            EXPECT_EQ(w.body->transform().localRotation, reference.body->transform().localRotation);
            posed += w.legs[0]->transform().localRotation == reference.legs[0]->transform().localRotation;
        }
        EXPECT_EQ(reference.gait->gait(), ProceduralGait::Gait::Trot);
        EXPECT_NEAR(posed, c.posedFrames, 1);
        if (c.posedFrames == 0 && c.drawDistance == 0) {
            eye->lookAt(w.root->position());
            trot();
            EXPECT_EQ(w.legs[0]->transform().localRotation, reference.legs[0]->transform().localRotation)
                << "posed at once in view";
        }
    }
}

// Heading 0 points to +z and 90 to +x. The first check can ignore the heading, because at an
// elevation of 90 the sun stands straight overhead.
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
