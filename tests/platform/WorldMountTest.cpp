/*
 * Drives a rider, a horse and the seat on its back through the world's frames and checks when she
 * is carried and when she is on foot. The tests put her somewhere, run a frame and read back
 * whether the mount took her, so position alone decides and no mount call is made. The fixture
 * builds the meadow and keeps plain pointers into it, which loadMeadow fills again each time it
 * runs. Held axes then move whoever is steered, and distances covered tell which controller
 * received the input.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WorldFixture.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/CapsuleCollider.h"
#include "platform/world/Geometry.h"
#include "platform/world/Ground.h"
#include "platform/world/InputAxes.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/Mount.h"
#include "platform/world/ProceduralGait.h"

namespace wm::test {
namespace {

using Lines = std::vector<std::string>;

enum class Order { HorseFirst, RiderFirst };

class WorldMountTest : public WorldTest {
protected:
    void SetUp() override { loadMeadow(Order::HorseFirst); }

    // A horse at the origin facing +z, with its own controller and listener and a seat 1.1
    // above its feet; a rider on foot 3 units to its right, with her own controller,
    // listener, capsule, animator, two-legged gait and a Mount on that seat; a camera
    // behind them looking along +z. Both listeners are on.
    void loadMeadow(Order order) {
        // The order is captured by value and decides which of the two is created first. The ground
        // and the camera come before both.
        load([this, order](Scene& s) {
            add<Ground>(s.createObject("Ground"));
            add<Camera>(make(s, "Camera", {0, 3, -8}));
            if (order == Order::RiderFirst) makeRider(s);
            makeHorse(s);
            if (order == Order::HorseFirst) makeRider(s);
            // Wired last, when both exist: with the rider first, neither the horse's controller
            // nor the seat has been made when makeRider runs.
            mount->horse = horseController;
            mount->seat = seat;
        });
    }
    void makeHorse(Scene& s) {
        horse = &make(s, "Horse");
        horseController = &add<LocomotionController>(*horse);
        // With speedIndex 2 the horse covers 5 units a second, the figure behind the 5.0 and 2.5
        // expected below.
        horseController->speeds = {0, 2, 5, 7, 10, 14};
        horseController->speedIndex = 2;
        horseListener = &add<InputListener>(*horse);
        box(*horse, {0.8f, 1.6f, 2.6f});
        recorder(*horse);
        // A child of the horse, so the seat moves and turns with it, and a test that moves the
        // horse must read the seat's position afterwards.
        seat = &make(s, "Seat", {0, 1.1f, 0}, horse);
    }
    void makeRider(Scene& s) {
        rider = &make(s, "Rider", {3, 0, 0});
        // The Mount has to be added before the LocomotionController. The other way round is
        // reported in the log, as a test below checks.
        mount = &add<Mount>(*rider);
        riderController = &add<LocomotionController>(*rider);
        // On foot she walks at 2 units a second, well below the horse's 5, so the distance she
        // covers shows whether she walks or rides.
        riderController->speeds = {0, 2};
        riderListener = &add<InputListener>(*rider);
        riderCollider = &add<CapsuleCollider>(*rider);
        riderCollider->center = {0, 0.85f, 0};
        animator = &add<Animator>(*rider);
        animator->parameters = {"Moving", "Walk", "Mounted"};
        gait = &add<ProceduralGait>(*rider);
        gait->quadruped = false;
        gait->legs = {&make(s, "LegL", {0.1f, 0.85f, 0}, rider), &make(s, "LegR", {-0.1f, 0.85f, 0}, rider)};
        recorder(*rider);
    }

    // The value stays held over the following frames until it is set again, so a test that goes on
    // to another case puts it back to 0.
    void hold(const char* axis, float value) { InputAxes::of(h.scene()).setEngineAxis(axis, value); }
    // She is taken by the frame, not by the placing, so the check comes only after one has run.
    void sitDown() {
        rider->setPosition(seat->position());
        frame();
        ASSERT_TRUE(mount->mounted());
    }
    // Position and rotation must both match. The tolerance of 1e-4 is far smaller than a single
    // frame of the horse's walk, so trailing by one frame fails.
    [[nodiscard]] bool onTheSeat() const {
        return isNear(rider->position(), seat->position(), 1e-4f) &&
               angleBetween(rider->rotation(), seat->rotation()) < 0.01f;
    }
    // How far the first leg is turned from its rest pose. The legs are made without a rotation of
    // their own, so the angle comes from the gait.
    [[nodiscard]] float legAngle() const {
        return angleBetween(gait->legs[0]->transform().localRotation, Quat::identity());
    }

    GameObject* horse = nullptr;
    GameObject* seat = nullptr;
    LocomotionController* horseController = nullptr;
    InputListener* horseListener = nullptr;
    GameObject* rider = nullptr;
    LocomotionController* riderController = nullptr;
    InputListener* riderListener = nullptr;
    CapsuleCollider* riderCollider = nullptr;
    Animator* animator = nullptr;
    ProceduralGait* gait = nullptr;
    Mount* mount = nullptr;
};

TEST_F(WorldMountTest, SitsDownOnlyWhenPlacedWithinReachOfTheSeatOfAShownHorse) {
    struct Case {
        const char* what;
        Vec3 offset; // from the seat
        // Called with true before she is placed and with false afterwards to undo it; null when
        // the case needs nothing.
        std::function<void(bool)> setUp;
        bool sits;
    };
    // The offsets bracket the reach: 0.3 across and 0.35 down is 0.46 from the seat and sits, 0.55
    // does not. Beside the horse she is only 0.45 off to the side, but the drop of 1.1 makes it
    // 1.19.
    const Case cases[] = {
        {"on the seat", {}, nullptr, true},
        {"just within reach", {0.3f, -0.35f, 0}, nullptr, true},
        {"just out of reach", {0, 0, 0.55f}, nullptr, false},
        {"standing on the ground beside the horse", {0.45f, -1.1f, 0}, nullptr, false},
        {"on the seat while she walks", {}, [&](bool on) { hold("Vertical", on ? 1.0f : 0.0f); }, true},
        {"on the seat of a hidden horse", {}, [&](bool on) { horse->setActive(!on); }, false},
        {"with the mount disabled", {}, [&](bool on) { mount->setEnabled(!on); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.setUp) c.setUp(true);
        // Read anew for each case, because the horse that walks in one of them is no longer at the
        // origin in the next.
        rider->setPosition(seat->position() + c.offset);
        frame();
        EXPECT_EQ(mount->mounted(), c.sits);
        EXPECT_EQ(animator->getBool("Mounted"), c.sits);
        if (c.sits) {
            EXPECT_TRUE(onTheSeat()) << "she sits right on the seat at once";
        }
        if (c.setUp) c.setUp(false);
        // Taking her out of reach gets her down, so the next case starts on foot; the assertion
        // stops the test if it would not.
        rider->setPosition({3, 0, 0});
        frame();
        ASSERT_FALSE(mount->mounted());
    }
}

TEST_F(WorldMountTest, AMountAfterHerControllerIsReported) {
    // SetUp has already loaded a rider of the same name with her Mount first, so this shows that
    // the right order is not reported. It must come before the second load, which logs the
    // message.
    EXPECT_FALSE(
        logged("Mount on /Rider: put it before the LocomotionController, or she walks a step before she "
               "sits down"));
    // This scene sets none of the fixture's pointers, so the rest of the test goes by the log
    // alone.
    load([](Scene& s) {
        GameObject& her = s.createObject("Rider");
        add<LocomotionController>(her);
        add<Mount>(her);
    });
    EXPECT_TRUE(
        logged("Mount on /Rider: put it before the LocomotionController, or she walks a step before she "
               "sits down"));
}

TEST_F(WorldMountTest, RidesTheSeatEveryFrameWhileTheHorseMovesAndTurnsWhateverTheSceneOrder) {
    // If she took the seat's place before the horse moved, she would trail it by a frame, 5 / 60
    // or about 0.08 units. Running both orders shows that neither creation order brings this
    // about.
    for (Order order : {Order::HorseFirst, Order::RiderFirst}) {
        SCOPED_TRACE(order == Order::HorseFirst ? "horse first" : "rider first");
        loadMeadow(order);
        sitDown();
        hold("Vertical", 1);
        hold("Horizontal", 1);
        // Gathered in one flag, so that a slip is reported once and not for up to 120 frames.
        bool alwaysOnTheSeat = true;
        for (int i = 0; i < 120; ++i) {
            if (i == 15) hold("Horizontal", 0); // a quarter of a second to the right, then straight on
            frame();
            alwaysOnTheSeat = alwaysOnTheSeat && onTheSeat();
        }
        EXPECT_TRUE(alwaysOnTheSeat);
        // Two seconds at 5 units a second make a path of 10, bent by the turn, so the limit of 5
        // leaves room for the curve.
        EXPECT_GT(distance(horse->position(), {}), 5.0f);
        EXPECT_GT(headingOf(horse->forward()), 30.0f) << "the horse turned right, and she with it";
        EXPECT_TRUE(mount->mounted());
        EXPECT_GT(legAngle(), 30.0f) << "her gait sits";
        hold("Vertical", 0);
    }
}

TEST_F(WorldMountTest, EitherListenerSteersTheHorseWhileHerOwnControllerStandsStill) {
    struct Case {
        const char* what;
        bool hers, horses;
    };
    const Case cases[] = {
        {"her listener", true, false},
        {"the horse's listener", false, true},
        {"both", true, true},
        {"neither", false, false},
    };
    sitDown();
    hold("Vertical", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        riderListener->setEnabled(c.hers);
        horseListener->setEnabled(c.horses);
        // The horse walks on from case to case, so each distance is measured from where the last
        // one left it.
        Vec3 from = horse->position();
        h.seconds(1);
        // With both listeners on it is still 5 units in the second and not 10: the two inputs do
        // not add up.
        EXPECT_NEAR(distance(from, horse->position()), c.hers || c.horses ? 5.0f : 0.0f, 0.01f);
        // Even with her listener on, her own controller must see no input, or she would walk off
        // the seat as the horse carries her.
        EXPECT_EQ(riderController->input(), Vec2{});
        EXPECT_FALSE(riderController->isMoving());
        EXPECT_FALSE(animator->getBool("Moving"));
        EXPECT_TRUE(onTheSeat());
    }
}

TEST_F(WorldMountTest, HerCollidersTouchNothingWhileSheSitsAndComeBackWhenSheGetsDown) {
    // In two seconds the horse goes from z 0 to 10. Its body reaches 1.3 behind its centre, to
    // 8.7, so it clears the coin, whose far side is at 8.5.
    GameObject& coin = make(h.scene(), "Coin", {0, 1, 8});
    sphere(coin, 0.5f, true);
    recorder(coin);
    sitDown();
    EXPECT_FALSE(riderCollider->enabled());
    hold("Vertical", 1);
    h.seconds(2); // the horse, and she on it, pass through the coin
    // Each side records the meeting once. A line with the rider in it would mean that her capsule
    // still took part.
    EXPECT_EQ(eventJournal, (Lines{"Horse<-Coin", "Coin<-Horse"}));

    hold("Vertical", 0);
    eventJournal.clear();
    rider->setPosition({0, 0, 20}); // put down away from the horse, then walked into the coin
    frame();
    ASSERT_FALSE(mount->mounted());
    EXPECT_TRUE(riderCollider->enabled());
    // The coin's centre is 1 above the ground, so taking 1 off puts her feet on the ground and her
    // capsule, centred at 0.85, into the coin.
    rider->setPosition(coin.position() - Vec3{0, 1, 0});
    frame();
    EXPECT_EQ(eventJournal, (Lines{"Rider<-Coin", "Coin<-Rider"}));
}

TEST_F(WorldMountTest, GetsDownWhenTheHorseIsHiddenTheMountDisabledOrSheIsPlacedAway) {
    struct Case {
        const char* what;
        std::function<void(bool)> act;
        bool getsDown;
        // The seat's position is saved before the act, so this also covers the horse that is
        // hidden.
        Vec3 standsAt; // relative to where the seat was
    };
    // A hidden horse leaves her on the ground, 1.1 below the seat, while a disabled mount leaves
    // her at the seat's own place. Nudged by 0.3 she is still within reach and is drawn back,
    // hence no offset.
    const Case cases[] = {
        {"the horse hidden", [&](bool on) { horse->setActive(!on); }, true, {0, -1.1f, 0}},
        {"the mount disabled", [&](bool on) { mount->setEnabled(!on); }, true, {}},
        {"placed away",
         [&](bool on) {
             if (on) rider->setPosition(seat->position() + Vec3{4, -1.1f, 0});
         },
         true,
         {4, -1.1f, 0}},
        {"nudged within reach",
         [&](bool on) {
             if (on) rider->setPosition(seat->position() + Vec3{0.3f, 0, 0});
         },
         false,
         {}},
    };
    horseListener->setEnabled(false); // only hers steers, so it shows who she steers
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sitDown();
        Vec3 seatWas = seat->position();
        c.act(true);
        frame();
        EXPECT_EQ(mount->mounted(), !c.getsDown);
        EXPECT_EQ(animator->getBool("Mounted"), !c.getsDown);
        EXPECT_EQ(riderCollider->enabled(), c.getsDown);
        EXPECT_TRUE(isNear(rider->position(), seatWas + c.standsAt));
        Vec3 horseFrom = horse->position();
        Vec3 riderFrom = rider->position();
        // Half a second tells the two apart: on foot at 2 units a second she covers 1, and on the
        // horse at 5 she covers 2.5.
        hold("Vertical", 1);
        h.seconds(0.5f);
        hold("Vertical", 0);
        // Got down on the seat, she steps out of the horse's body sideways as she walks.
        EXPECT_NEAR(rider->position().z - riderFrom.z, c.getsDown ? 1.0f : 2.5f, 0.01f)
            << "on foot she walks by herself; seated she rides";
        EXPECT_NEAR(distance(horseFrom, horse->position()), c.getsDown ? 0.0f : 2.5f, 0.01f);
        // Does nothing for the two cases that only place her; moving her away below is what ends
        // the ride for the one that stayed seated.
        c.act(false);
        rider->setPosition({3, 0, 0});
        frame();
    }
}

TEST_F(WorldMountTest, PutOnTheSeatWhereverTheHorseWasMovedSheRidesIt) {
    sitDown();
    // Horse and rider placed together on new markers, as a mount sequence does.
    horse->setPosition({-20, 0, 10});
    horse->setRotation(Quat::axisAngle(Vec3::up(), 90));
    // Taken after the horse has been moved and turned, so it already holds the seat's new place.
    // Sitting there must also give her the new heading, which onTheSeat compares.
    rider->setPosition(seat->position());
    frame();
    EXPECT_TRUE(mount->mounted());
    EXPECT_TRUE(onTheSeat());

    // Hidden meanwhile, she sits down again once shown on the seat.
    rider->setActive(false);
    // Hiding her ends the ride at once, with no frame between, and gives her collider back.
    EXPECT_FALSE(mount->mounted());
    EXPECT_TRUE(riderCollider->enabled());
    horse->setPosition({40, 0, 0});
    horse->setRotation(Quat::identity());
    rider->setPosition(seat->position());
    // A frame passes while she is hidden on the seat; she is expected to sit only after the frame
    // in which she is shown.
    frame();
    rider->setActive(true);
    frame();
    EXPECT_TRUE(mount->mounted());
    horseListener->setEnabled(false);
    hold("Vertical", 1);
    h.seconds(1);
    // With the horse's own listener off, these 5 units can only come from hers, so sitting down
    // again has also given her the reins back.
    EXPECT_NEAR(distance(horse->position(), {40, 0, 0}), 5.0f, 0.01f);
    EXPECT_TRUE(onTheSeat());
}

} // namespace
} // namespace wm::test
