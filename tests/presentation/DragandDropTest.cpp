/*
 * Drives a draggable widget with simulated pointer events and checks where its rectangle lies
 * after them. load() builds the scene and fills the fixture's raw pointers, so it has to run
 * before centre() is read. press() and moveTo() each send one event and run one frame, which lets
 * a test count smoothing steps as events. The last test builds a scene of its own, where a
 * collider seen by a camera replaces the rectangle.
 */
#include <gtest/gtest.h>

#include "../GameHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiRect.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "presentation/DragandDrop.h"

namespace wm {
namespace {

// A brush on the canvas, its centre at (200, 300), dragged by the mouse; frames of 1/60 s.
class DragandDropTest : public ::testing::Test {
protected:
    void load() {
        h.scenes.add("Bath", [&](Scene& s) {
            GameObject& brush = s.createObject("Brush");
            rect = &brush.addComponent<UiRect>();
            rect->anchor = Anchor::TopLeft;
            rect->position = kStart;
            rect->size = {80, 80};
            brush.addComponent<Image>();
            drag = &brush.addComponent<DragandDrop>();
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Bath"));
    }
    void press(Vec2 at) {
        h.engine.pointer().press(at);
        h.frames(1);
    }
    // One drag event to `to`, delivered in a frame of its own.
    void moveTo(Vec2 to) {
        h.engine.pointer().move(to);
        h.frames(1);
    }
    [[nodiscard]] Vec2 centre() const { return rect->canvasBox().center(); }

    static constexpr Vec2 kStart{200, 300};
    test::GameHarness h;
    UiRect* rect = nullptr;
    DragandDrop* drag = nullptr;
};

TEST_F(DragandDropTest, EasesAfterTheFingerWithoutPassingItAndSettlesUnderIt) {
    load();
    press(kStart);
    const Vec2 finger{400, 300};
    // Fraction of the way from the start to the finger: a centre at x = 320 gives (320 - 200) /
    // (400 - 200) = 0.6.
    auto wayGone = [&] { return (centre().x - kStart.x) / (finger.x - kStart.x); };
    float last = 0;
    for (int event = 1; event <= 60; ++event) {
        // The target is the same every time; it is the repeated events that carry the brush on
        // towards it.
        moveTo(finger);
        EXPECT_GE(wayGone(), last) << "it never turns back";
        EXPECT_LE(wayGone(), 1) << "and never passes it";
        EXPECT_EQ(centre().y, finger.y);
        last = wayGone();
        // A drag event a frame: one smoothing time of 0.1 s is 6 of them, three are 18.
        if (event == 6) {
            EXPECT_NEAR(wayGone(), 0.6f, 0.1f) << "damped, not a jump";
        }
        if (event == 18) {
            EXPECT_GT(wayGone(), 0.95f) << "close in about the smoothing time";
        }
    }
    EXPECT_NEAR(centre().x, finger.x, 0.05f);
}

TEST_F(DragandDropTest, TheVelocityCarriesOverFromOneDragEventToTheNext) {
    load();
    press(kStart);
    moveTo({300, 300});
    float first = centre().x - kStart.x;
    EXPECT_GT(drag->currentVelocity().x, 0);
    Vec2 before = centre();
    // The first event left a gap of 100 units; before.x + 100 makes the same gap again, so a
    // longer step has to come from the velocity kept between the events.
    moveTo({300 + (before.x - kStart.x), 300}); // the same distance ahead of it again
    EXPECT_GT(centre().x - before.x, first) << "already moving, the second step goes further";
}

TEST_F(DragandDropTest, APausedGameHoldsTheWidgetWhereItIs) {
    load();
    press(kStart);
    // The clock stops after the press, so the drag has begun and only the move falls in stopped
    // time.
    h.engine.clock().setTimeScale(0);
    moveTo({400, 500});
    EXPECT_EQ(centre(), kStart);
}

TEST_F(DragandDropTest, AnObjectWithoutARectangleIsNotMovedByADrag) {
    h.scenes.add("World", [](Scene& s) {
        GameObject& eye = s.createObject("Eye");
        eye.setLocalPosition({0, 0, -10});
        eye.addComponent<Camera>();
        GameObject& apple = s.createObject("Apple");
        apple.addComponent<BoxCollider>();
        apple.addComponent<DragandDrop>();
    });
    ASSERT_TRUE(h.engine.loadSceneNow("World"));
    GameObject& apple = *h.scene().find("/Apple");
    // Without this check the test could pass because the pointer missed the apple altogether.
    ASSERT_EQ(h.engine.pointer().hitTest(h.scene(), {640, 360}), &apple) << "the camera sees it in the middle";
    press({640, 360});
    moveTo({900, 100});
    moveTo({1000, 50});
    EXPECT_EQ(apple.position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(apple.getComponent<DragandDrop>()->currentVelocity(), (Vec3{0, 0, 0}));
}

} // namespace
} // namespace wm
