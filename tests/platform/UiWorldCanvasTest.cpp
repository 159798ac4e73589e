#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/WorldCanvas.h"
#include "platform/world/Camera.h"

namespace wm {
namespace {

// A health bar over an animal 10 units in front of a camera at the origin: a 2 x 0.5 unit
// canvas with a bar image stretched over it, less 4 canvas units all round.
class UiWorldCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.scenes.add("World", [this](Scene& s) {
            eye = &s.createObject("Camera");
            eye->addComponent<Camera>().fieldOfView = 60;
            holder = &s.createObject("HealthBar");
            holder->setPosition({0, 0, 10});
            canvas = &holder->addComponent<WorldCanvas>();
            canvas->size = {2, 0.5f};
            canvas->maxDistance = 30;
            GameObject& fill = s.createObject("Fill", holder);
            bar = &fill.addComponent<UiRect>();
            bar->anchor = Anchor::Stretch;
            bar->position = {4, 4};
            bar->size = {8, 8};
            fill.addComponent<Image>();
        });
        ASSERT_TRUE(h.engine.loadSceneNow("World"));
        h.frames(1);
    }

    test::EngineHarness h;
    GameObject* eye = nullptr;
    GameObject* holder = nullptr;
    WorldCanvas* canvas = nullptr;
    UiRect* bar = nullptr;
};

// At 10 units with a 60 degree view, a unit covers 720 / (2 * 10 * tan 30) canvas units.
TEST_F(UiWorldCanvasTest, ItsWidgetsAreLaidOutWhereTheCameraSeesItAtTheSizeItHasThere) {
    constexpr float unit = 62.3538f;
    UiRect::Box box = canvas->canvasBox();
    EXPECT_NEAR(box.center().x, 640, 0.01f);
    EXPECT_NEAR(box.center().y, 360, 0.01f);
    EXPECT_NEAR(box.width, 2 * unit, 0.01f);
    EXPECT_NEAR(box.height, 0.5f * unit, 0.01f);
    UiRect::Box inside = bar->canvasBox();
    EXPECT_NEAR(inside.x, box.x + 4, 0.01f);
    EXPECT_NEAR(inside.width, box.width - 8, 0.01f);

    holder->setPosition({5, 0, 20}); // further off to the right: half the size
    h.frames(1);
    box = canvas->canvasBox();
    EXPECT_NEAR(box.width, unit, 0.01f);
    EXPECT_NEAR(box.center().x, 640 + 5 * unit / 2, 0.01f);
    EXPECT_TRUE(canvas->onScreen());
}

TEST_F(UiWorldCanvasTest, BehindTheCameraOrBeyondItsDistanceItIsOffTheScreen) {
    struct Case {
        Vec3 at;
        bool seen;
    };
    for (Case c :
         {Case{{0, 0, -10}, false}, Case{{0, 0, 29}, true}, Case{{0, 0, 31}, false}, Case{{0, 0, 0.1f}, false}}) {
        SCOPED_TRACE(c.at.z);
        holder->setPosition(c.at);
        h.frames(1);
        EXPECT_EQ(canvas->onScreen(), c.seen);
        EXPECT_EQ(canvas->canvasBox().width > 0, c.seen);
    }
    holder->setPosition({0, 0, 10});
    hide(holder);
    h.frames(1);
    EXPECT_FALSE(canvas->onScreen()) << "a hidden canvas is nowhere";
}

} // namespace
} // namespace wm
