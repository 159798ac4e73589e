/*
 * Tests an on-screen stick by feeding pointer events to a touch zone and reading the Horizontal
 * and Vertical axes it publishes, along with the positions of its two images. load() builds the
 * scene and sets the fixture's raw pointers, so it comes first; press(), drag() and lift() then
 * share one finger position and deliver their events without running a frame. Steering by keys is
 * tested with h.frames() instead, since the stick notices keys only as frames run. IsDis and its
 * sibling flags are static, shared by all sticks and not tied to one scene, so their reset has a
 * test too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../GameHarness.h"
#include "platform/Format.h"
#include "platform/core/Store.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TouchZone.h"
#include "platform/ui/UiRect.h"
#include "presentation/SimpleJoystick.h"
#include "progress/Keys.h"

namespace wm {
namespace {

// The stick's zone covers the lower-left corner of the canvas; base and stick rest in its
// middle, at canvas point (230, 520). Anchored positions are offsets from that point.
constexpr Vec2 kCentre{230, 520};

// The zone object carries the stick and its event trigger; base and knob are its children. The
// pointers are null until load() has run.
class SimpleJoystickTest : public ::testing::Test {
protected:
    // Builds and starts the scene; `setUp` adjusts the stick before it wakes.
    void load(const std::function<void(SimpleJoystick&)>& setUp = [](SimpleJoystick&) {}) {
        h.scenes.add("Stick", [&](Scene& s) {
            zone = &s.createObject("Zone");
            // Centred on (230, 520), the zone spans x from 0 to 460 and y from 320 to 720, so the
            // presses at (100, 600) fall inside it.
            rect(*zone, Anchor::TopLeft, kCentre, {460, 400});
            zone->addComponent<TouchZone>();
            zone->addComponent<EventTrigger>();
            stick = &zone->addComponent<SimpleJoystick>();
            stick->JoystickBase = &image(s, "Base", 210);
            stick->Stick = &image(s, "Knob", 96);
            stick->TouchZone = zone->getComponent<UiRect>();
            // Runs after the references are wired, so a test can also clear one, as the case
            // without the Stick image does.
            setUp(*stick);
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Stick"));
    }

    // Pointer input through the engine's router, delivered at once.
    void press(Vec2 at) {
        finger = at;
        h.engine.pointer().press(at);
        deliver();
    }
    void drag(Vec2 by) {
        // Offsets add up: after a press at the centre, two calls with {5, 0} leave the finger 10
        // units to the right, which on a range of 50 reads as 0.2.
        finger = finger + by;
        h.engine.pointer().move(finger);
        deliver();
    }
    void lift() {
        h.engine.pointer().release(finger);
        deliver();
    }
    // Hands the waiting events to the scene without running a frame, so the checks that follow see
    // the effect of the events alone.
    void deliver() { h.engine.pointer().dispatch(h.scene()); }

    [[nodiscard]] float axis(const char* name) { return InputAxes::of(h.scene()).read(name); }
    [[nodiscard]] Vec2 basePosition() const {
        return stick->JoystickBase->gameObject().getComponent<UiRect>()->position;
    }
    [[nodiscard]] Vec2 stickPosition() const { return stick->Stick->gameObject().getComponent<UiRect>()->position; }
    // Looked up on each call, because the stick may remove the component and a pointer kept from
    // load() would then be stale.
    [[nodiscard]] bool triggerKept() const { return zone->getComponent<EventTrigger>() != nullptr; }
    [[nodiscard]] Store& store() { return *h.services.store; }

    test::GameHarness h;
    GameObject* zone = nullptr;
    SimpleJoystick* stick = nullptr;
    Vec2 finger;

private:
    static void rect(GameObject& o, Anchor anchor, Vec2 position, Vec2 size) {
        auto& r = o.addComponent<UiRect>();
        r.anchor = anchor;
        r.position = position;
        r.size = size;
    }
    Image& image(Scene& s, const char* name, float size) {
        auto& o = s.createObject(name, zone);
        rect(o, Anchor::Center, {}, {size, size});
        auto& picture = o.addComponent<Image>();
        // Keeps the images from catching presses, which then reach the zone below them, where the
        // stick sits.
        picture.raycastTarget = false;
        return picture;
    }
};

// One table row: settings, a single drag and the outcome. load() leaves MovementRange at its
// default, and the expected values follow from a range of 50 units.
struct DragCase {
    const char* name;
    bool moveBase;
    bool snapsToFinger;
    AxisOption axes;
    Vec2 drag; // from the press at the resting centre, canvas units (y down)
    // From -1 to 1; vertical is positive up the screen, against the canvas y: a drag of {0, -25}
    // gives 0.5.
    float horizontal, vertical;
    Vec2 stick, centre, base; // anchored positions after the drag
};

class SimpleJoystickDragTest : public SimpleJoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SimpleJoystickDragTest, PublishesTheOffsetWithinTheRange) {
    const DragCase& c = GetParam();
    load([&](SimpleJoystick& j) {
        j.MoveBase = c.moveBase;
        j.SnapsToFinger = c.snapsToFinger;
        j.JoystickMoveAxis = c.axes;
    });
    press(kCentre);
    drag(c.drag);
    EXPECT_NEAR(axis("Horizontal"), c.horizontal, 1e-5f);
    EXPECT_NEAR(axis("Vertical"), c.vertical, 1e-5f);
    EXPECT_NEAR(stickPosition().x, c.stick.x, 1e-3f);
    EXPECT_NEAR(stickPosition().y, c.stick.y, 1e-3f);
    EXPECT_NEAR(stick->intermediateStickPosition().x, c.centre.x, 1e-3f);
    EXPECT_NEAR(stick->intermediateStickPosition().y, c.centre.y, 1e-3f);
    EXPECT_NEAR(basePosition().x, c.base.x, 1e-3f);
    EXPECT_NEAR(basePosition().y, c.base.y, 1e-3f);
}

using A = AxisOption;
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleJoystickDragTest,
    ::testing::Values(
        DragCase{"HalfWayRight", true, true, A::Both, {25, 0}, 0.5f, 0, {25, 0}, {0, 0}, {0, 0}},
        DragCase{"UpOnTheScreenIsForward", true, true, A::Both, {0, -25}, 0, 0.5f, {0, -25}, {0, 0}, {0, 0}},
        DragCase{"DiagonalOnTheEdge", true, true, A::Both, {30, 40}, 0.6f, -0.8f, {30, 40}, {0, 0}, {0, 0}},
        DragCase{"BeyondTheRangePullsBaseAndCentre", true, true, A::Both, {80, 0}, 1, 0, {80, 0}, {30, 0}, {30, 0}},
        DragCase{"BeyondTheRangeWithoutMoveBaseStopsOnTheEdge",
                 false,
                 true,
                 A::Both,
                 {80, 0},
                 1,
                 0,
                 {50, 0},
                 {0, 0},
                 {0, 0}},
        DragCase{"MoveBaseNeedsSnapsToFinger", true, false, A::Both, {-80, 0}, -1, 0, {-50, 0}, {0, 0}, {0, 0}},
        DragCase{"HorizontalOnly", true, true, A::Horizontal, {30, -40}, 0.6f, 0, {30, 0}, {0, 0}, {0, 0}},
        DragCase{"VerticalOnly", true, true, A::Vertical, {30, -40}, 0, 0.8f, {0, -40}, {0, 0}, {0, 0}},
        DragCase{"NoDirectionKeepsTheStickStill", true, true, A::None, {30, -40}, 0, 0, {0, 0}, {0, 0}, {0, 0}}),
    [](const ::testing::TestParamInfo<DragCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SimpleJoystickTest, APressSnapsUnderTheFingerTheFirstDragSteersAndTheReleaseLetsGoAtOnce) {
    load();
    Vec2 at{100, 600};
    press(at);
    // (100, 600) - (230, 520) puts base, stick and centre at (-130, 80); the centre lies under the
    // finger, so the axes stay 0.
    EXPECT_EQ(basePosition(), at - kCentre);
    EXPECT_EQ(stickPosition(), at - kCentre);
    EXPECT_EQ(stick->intermediateStickPosition(), at - kCentre);
    EXPECT_EQ(axis("Horizontal"), 0);
    EXPECT_EQ(axis("Vertical"), 0);
    EXPECT_FALSE(SimpleJoystick::IsDis);

    drag({10, -20});
    EXPECT_NEAR(axis("Horizontal"), 0.2f, 1e-5f);
    EXPECT_NEAR(axis("Vertical"), 0.4f, 1e-5f);
    EXPECT_TRUE(SimpleJoystick::IsDis);

    lift();
    EXPECT_EQ(stick->horizontalAxis()->value, 0);
    EXPECT_EQ(stick->verticalAxis()->value, 0);
    EXPECT_FALSE(SimpleJoystick::IsDis);
    EXPECT_EQ(basePosition(), (Vec2{0, 0}));
    EXPECT_EQ(stickPosition(), (Vec2{0, 0}));
    EXPECT_EQ(stick->intermediateStickPosition(), (Vec2{0, 0}));
}

TEST_F(SimpleJoystickTest, AStickFollowsTheFingerThatPressedItAndIgnoresOthersOnTheZone) {
    load();
    PointerRouter& pointer = h.engine.pointer();
    pointer.press(kCentre, 1);
    // This press lies in the zone as well; were it followed, the base would jump to (-130, 80) and
    // the move would publish 0.2.
    pointer.press({100, 600}, 2);
    pointer.move({110, 600}, 2);
    deliver();
    EXPECT_EQ(basePosition(), (Vec2{0, 0}));
    EXPECT_EQ(axis("Horizontal"), 0);
    EXPECT_FALSE(SimpleJoystick::IsDis);

    pointer.move(kCentre + Vec2{0, -25}, 1);
    // Released in the same dispatch in which finger 1 drags; it must not end that drag.
    pointer.release({110, 600}, 2);
    deliver();
    EXPECT_NEAR(axis("Vertical"), 0.5f, 1e-5f);
    EXPECT_TRUE(SimpleJoystick::IsDis);

    pointer.release(kCentre, 1);
    deliver();
    EXPECT_EQ(axis("Vertical"), 0);
    EXPECT_FALSE(SimpleJoystick::IsDis);
}

// A stick waking puts the shared flags back, and so does every scene that starts, with
// a stick or without one.
TEST_F(SimpleJoystickTest, WakingAndEverySceneStartResetTheSharedFlags) {
    // Sets each flag to the opposite of its reset value, so a flag left out of the reset shows up.
    auto spoil = [] {
        SimpleJoystick::walk = false;
        SimpleJoystick::run = true;
        SimpleJoystick::IsDis = true;
        SimpleJoystick::DoubleDis = true;
    };
    auto expectReset = [] {
        EXPECT_TRUE(SimpleJoystick::walk);
        EXPECT_FALSE(SimpleJoystick::run);
        EXPECT_FALSE(SimpleJoystick::IsDis);
        EXPECT_FALSE(SimpleJoystick::DoubleDis);
    };
    spoil();
    load();
    expectReset();

    spoil();
    h.scenes.add("NoStick", [](Scene& s) { s.createObject("Empty"); });
    ASSERT_TRUE(h.engine.loadSceneNow("NoStick"));
    expectReset();
}

TEST_F(SimpleJoystickTest, HideOnReleaseShowsBaseAndStickOnlyWhileAFingerIsDown) {
    load([](SimpleJoystick& j) { j.HideOnRelease = true; });
    GameObject& base = stick->JoystickBase->gameObject();
    GameObject& knob = stick->Stick->gameObject();
    EXPECT_FALSE(base.activeSelf());
    EXPECT_FALSE(knob.activeSelf());
    press(kCentre);
    EXPECT_TRUE(base.activeSelf());
    EXPECT_TRUE(knob.activeSelf());
    lift();
    EXPECT_FALSE(base.activeSelf());
    EXPECT_FALSE(knob.activeSelf());
}

TEST_F(SimpleJoystickTest, WithAnEmptyStoreTheLevelIsOneAndTheFirstDragRemovesTheEventTrigger) {
    load();
    EXPECT_EQ(stick->currentMode, 1);
    EXPECT_EQ(stick->currentLevel, 1);
    press(kCentre);
    // A press alone leaves the trigger; its removal waits for the first drag event.
    EXPECT_TRUE(triggerKept());
    drag({5, 0});
    EXPECT_FALSE(triggerKept());
    drag({5, 0}); // gone for the rest of the scene: nothing more to remove
    EXPECT_NEAR(axis("Horizontal"), 0.2f, 1e-5f);
}

TEST_F(SimpleJoystickTest, TheLevelComesFromTheKeyOfTheModeAndOtherLevelsKeepTheEventTrigger) {
    store().setInt(keys::SelectedMode, 2);
    store().setInt(keys::modeLevelKey(2), 4);
    store().setInt(keys::CurrentLevel, 1); // the key of the mode counts, not this one
    load();
    EXPECT_EQ(stick->currentMode, 2);
    EXPECT_EQ(stick->currentLevel, 4);
    press(kCentre);
    drag({5, 0});
    EXPECT_TRUE(triggerKept());
}

TEST_F(SimpleJoystickTest, TutorialFalseRemovesTheEventTriggerOnlyInTheFirstLevel) {
    store().setInt(keys::CurrentLevel, 3);
    load();
    stick->TutorialFalse();
    EXPECT_TRUE(triggerKept());
    // Changed without loading again: TutorialFalse() goes by what the store holds when it is
    // called.
    store().setInt(keys::CurrentLevel, 1);
    stick->TutorialFalse();
    EXPECT_FALSE(triggerKept());
}

TEST_F(SimpleJoystickTest, DisablingWithdrawsTheAxesAndLetsGoOfAFingerStillDown) {
    load();
    press(kCentre);
    drag({0, -50});
    EXPECT_EQ(axis("Vertical"), 1);
    // No release is delivered here, so disabling has to zero the axes, clear IsDis and recentre
    // the stick by itself.
    zone->setActive(false);
    EXPECT_FALSE(InputAxes::of(h.scene()).isRegistered(*stick->horizontalAxis()));
    EXPECT_FALSE(InputAxes::of(h.scene()).isRegistered(*stick->verticalAxis()));
    EXPECT_EQ(stick->verticalAxis()->value, 0);
    EXPECT_FALSE(SimpleJoystick::IsDis);
    EXPECT_EQ(stickPosition(), (Vec2{0, 0}));

    zone->setActive(true);
    EXPECT_TRUE(InputAxes::of(h.scene()).isRegistered(*stick->horizontalAxis()));
    EXPECT_TRUE(InputAxes::of(h.scene()).isRegistered(*stick->verticalAxis()));
    // The earlier press does not resume: the axis starts from 0 although no release was sent.
    EXPECT_EQ(axis("Vertical"), 0);
}

TEST_F(SimpleJoystickTest, AStickWithoutItsImageIsReportedAndStaysStill) {
    load([](SimpleJoystick& j) { j.Stick = nullptr; });
    EXPECT_TRUE(h.services.log.contains(
        "SimpleJoystick on /Zone: JoystickBase or Stick is missing or has no UiRect; the stick stays still"));
    press({100, 600});
    drag({30, 0});
    EXPECT_EQ(axis("Horizontal"), 0);
    EXPECT_EQ(basePosition(), (Vec2{0, 0}));
    lift();
}

TEST_F(SimpleJoystickTest, ARangeNotAboveZeroIsReportedAndPublishesNothing) {
    for (float range : {0.0f, -50.0f}) {
        load([range](SimpleJoystick& j) { j.MovementRange = range; });
        // The message carries the range, so the report from the pass with 0 cannot satisfy the
        // check for -50.
        EXPECT_TRUE(h.services.log.contains("SimpleJoystick on /Zone: MovementRange " + formatGeneral(range) +
                                            " is not above 0; the stick publishes nothing"));
        press(kCentre);
        drag({30, -20});
        EXPECT_EQ(stick->horizontalAxis()->value, 0) << range;
        EXPECT_EQ(stick->verticalAxis()->value, 0) << range;
        lift();
    }
}

// Without SnapsToFinger the press is the first drag: it steers from the resting centre and
// counts as dragging at once.
TEST_F(SimpleJoystickTest, WithoutSnapsToFingerThePressSteersAtOnce) {
    load([](SimpleJoystick& j) {
        j.SnapsToFinger = false;
        j.HideOnRelease = true;
    });
    press(kCentre + Vec2{20, 10});
    EXPECT_TRUE(stick->Stick->gameObject().activeSelf());
    EXPECT_EQ(basePosition(), (Vec2{0, 0})) << "the base stays where it rests";
    // The press lies 20 right of and 10 below the resting centre: 20 / 50 = 0.4 and -10 / 50 =
    // -0.2.
    EXPECT_NEAR(axis("Horizontal"), 0.4f, 1e-5f);
    EXPECT_NEAR(axis("Vertical"), -0.2f, 1e-5f);
    EXPECT_TRUE(SimpleJoystick::IsDis);
    lift();
    EXPECT_FALSE(SimpleJoystick::IsDis);
    EXPECT_FALSE(stick->Stick->gameObject().activeSelf());
}

// Keys that steer the stick's axes count as dragging it, on desktops: from the physics
// step of the frame they are held in, until they are released or the stick goes.
TEST_F(SimpleJoystickTest, AMovementKeyHeldCountsAsDraggingUntilItIsReleasedOrTheStickGoes) {
    load();
    h.frames(1);
    EXPECT_FALSE(SimpleJoystick::IsDis);
    InputAxes::of(h.scene()).setEngineAxis("Vertical", 1);
    h.frames(1);
    EXPECT_TRUE(SimpleJoystick::IsDis);
    InputAxes::of(h.scene()).setEngineAxis("Vertical", 0);
    // One axis takes over from the other between two frames: either one counts, in either
    // direction, and half a deflection is enough.
    InputAxes::of(h.scene()).setEngineAxis("Horizontal", -0.5f);
    h.frames(1);
    EXPECT_TRUE(SimpleJoystick::IsDis);
    InputAxes::of(h.scene()).setEngineAxis("Horizontal", 0);
    h.frames(1);
    EXPECT_FALSE(SimpleJoystick::IsDis);

    // A finger dragging keeps steering when the key is let go; its release ends it.
    press(kCentre);
    drag({0, -30});
    InputAxes::of(h.scene()).setEngineAxis("Vertical", 1);
    h.frames(1);
    InputAxes::of(h.scene()).setEngineAxis("Vertical", 0);
    h.frames(1);
    EXPECT_TRUE(SimpleJoystick::IsDis);
    lift();
    EXPECT_FALSE(SimpleJoystick::IsDis);

    // Keys of other axes do not steer; a stick hidden while a key is held stops counting.
    InputAxes::of(h.scene()).setEngineAxis("Mouse X", 1);
    h.frames(1);
    EXPECT_FALSE(SimpleJoystick::IsDis);
    InputAxes::of(h.scene()).setEngineAxis("Vertical", 1);
    h.frames(1);
    zone->setActive(false);
    // Cleared by the deactivation itself, with no frame in between.
    EXPECT_FALSE(SimpleJoystick::IsDis);
    // The Vertical key is still held in this frame, yet a disabled stick must not set the flag
    // again.
    h.frames(1);
    EXPECT_FALSE(SimpleJoystick::IsDis);
}

} // namespace
} // namespace wm
