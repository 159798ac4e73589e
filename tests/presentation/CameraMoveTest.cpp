/*
 * Checks a camera flown by the input axes: the vertical and horizontal axes move it, and the
 * pointer axes turn and tilt it. Each test loads a small scene with the camera in it, holds axes,
 * runs frames and compares position, forward direction and the two angles. Flight is measured in
 * game time and turning in frames, and several tests vary the frame length or stop the clock to
 * hold the two apart.
 */
#include <gtest/gtest.h>

#include "../GameHarness.h"
#include "platform/world/InputAxes.h"
#include "presentation/CameraMove.h"

namespace wm {
namespace {

class CameraMoveTest : public ::testing::Test {
protected:
    // The scene is built before loadSceneNow returns, so camera is set for the lines that follow.
    // A test may call it again to begin with a new camera at kStart.
    void load() {
        h.scenes.add("Photo", [&](Scene& s) {
            GameObject& o = s.createObject("PhotoCamera");
            o.setLocalPosition(kStart);
            camera = &o.addComponent<CameraMove>();
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Photo"));
    }
    void hold(const char* axis, float value) { h.engine.axes().setEngineAxis(axis, value); }
    [[nodiscard]] GameObject& object() const { return camera->gameObject(); }

    // Away from the origin on all three axes, so a camera that lost its starting place would be
    // noticed.
    static constexpr Vec3 kStart{3, 2, -5};
    test::GameHarness h;
    CameraMove* camera = nullptr;
};

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(CameraMoveTest, WithNoInputTheCameraStaysWhereItIs) {
    load();
    h.seconds(1);
    expectNear(object().position(), kStart, "position");
    expectNear(object().forward(), Vec3::forward(), "forward");
    EXPECT_EQ(camera->turnDegrees(), 0);
    EXPECT_EQ(camera->tiltDegrees(), 0);
}

// Both speeds at their defaults: 20 units a second, 3 degrees a frame per unit of axis.
TEST_F(CameraMoveTest, FliesAlongTheNewRotationAtItsSpeedInGameTime) {
    struct Case {
        const char* what;
        const char* axis;
        float value;
        Vec3 travelled; // in one second
    };
    const Case cases[] = {
        {"the vertical axis held at 1 flies forward", "Vertical", 1, {0, 0, 20}},
        {"held back flies backward", "Vertical", -1, {0, 0, -20}},
        {"the horizontal axis at a half flies right", "Horizontal", 0.5f, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        load();
        hold(c.axis, c.value);
        h.seconds(1);
        expectNear(object().position(), kStart + c.travelled, c.what);
        // The axes belong to the engine and not to the scene, so a held one has to be released
        // before the next case loads.
        hold(c.axis, 0);
    }
}

TEST_F(CameraMoveTest, TurnsAndTiltsByThePointerAxesEveryFrameWithoutTheFrameTime) {
    load();
    hold("Mouse X", 10); // 30 degrees a frame
    // Ten units of axis at 3 degrees make 30 a frame, so three frames give 90 whatever their
    // length.
    h.frames(3, 1.0f / 30);
    EXPECT_NEAR(camera->turnDegrees(), 90, 1e-3f) << "the frame's length does not count";
    expectNear(object().forward(), Vec3::right(), "a quarter turn to the right");
    hold("Mouse X", 0);
    hold("Mouse Y", 5); // up, 15 degrees a frame
    h.frames(2);
    EXPECT_NEAR(camera->tiltDegrees(), 30, 1e-3f);
    // The tilt is about the turned left axis: it still looks to the right, and up.
    expectNear(object().forward(), {std::cos(30 * kDegToRad), std::sin(30 * kDegToRad), 0}, "tilted up");
    hold("Mouse Y", 0);
    hold("Vertical", 1);
    Vec3 before = object().position();
    // Half a second at 20 units a second is 10 units, along the direction that was both turned and
    // tilted.
    h.seconds(0.5f);
    expectNear(object().position() - before, object().forward() * 10, "flies where it looks");
}

TEST_F(CameraMoveTest, TiltsPastStraightUpWithoutLimit) {
    load();
    hold("Mouse Y", 10);
    h.frames(4); // 120 degrees
    EXPECT_NEAR(camera->tiltDegrees(), 120, 1e-3f);
    expectNear(object().forward(), {0, std::sin(120 * kDegToRad), std::cos(120 * kDegToRad)}, "over the top");
    EXPECT_LT(object().rotation().up().y, 0) << "upside down";
    hold("Mouse Y", -20);
    // Each frame takes off 60 degrees, 360 in all, so the tilt goes from 120 to -240. The angle is
    // neither clamped nor wrapped to one turn.
    h.frames(6); // back down past straight down
    EXPECT_NEAR(camera->tiltDegrees(), -240, 1e-3f);
}

TEST_F(CameraMoveTest, LookingAlongADirectionStartsTheTurnAndTiltThere) {
    load();
    Vec3 look = Vec3{-1, -1, 1}.normalized();
    camera->lookAlong(look);
    expectNear(object().forward(), look, "at once");
    // With no input these frames still have to keep the direction. Had only the rotation been set
    // and not the two angles, the camera would turn back to where they pointed.
    h.frames(2);
    expectNear(object().forward(), look, "and from then on");
    EXPECT_NEAR(camera->turnDegrees(), -45, 1e-3f);
}

TEST_F(CameraMoveTest, APausedGameTurnsTheCameraButDoesNotFlyIt) {
    load();
    h.engine.clock().setTimeScale(0);
    hold("Vertical", 1);
    hold("Mouse X", 1);
    // Ten frames at 3 degrees add up to 30 although no game time passes, while the held vertical
    // axis moves nothing.
    h.frames(10);
    expectNear(object().position(), kStart, "no frame time, no flight");
    EXPECT_NEAR(camera->turnDegrees(), 30, 1e-3f);
}

} // namespace
} // namespace wm
