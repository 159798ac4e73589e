#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/ui/PointerRouter.h"
#include "platform/world/Camera.h"
#include "platform/world/FreeLookCamera.h"
#include "platform/world/Geometry.h"
#include "platform/world/InputAxes.h"

namespace wm::test {
namespace {

class WorldCameraTest : public WorldTest {
protected:
    void SetUp() override { load(); }
    Camera& camera(std::string name, float depth, Vec3 position = {}) {
        auto& c = add<Camera>(make(h.scene(), std::move(name), position));
        c.depth = depth;
        return c;
    }
};

TEST_F(WorldCameraTest, TheActiveCameraIsTheDeepestEnabledOneOnAShownObject) {
    EXPECT_EQ(Camera::active(h.scene()), nullptr);
    Camera& cutScene = camera("CutScene", 1);
    Camera& main = camera("Main", 0);
    Camera& tie = camera("Tie", 1);
    EXPECT_EQ(Camera::active(h.scene()), &cutScene) << "the first of equal depth";
    cutScene.gameObject().setActive(false);
    EXPECT_EQ(Camera::active(h.scene()), &tie);
    tie.setEnabled(false);
    EXPECT_EQ(Camera::active(h.scene()), &main);
}

TEST_F(WorldCameraTest, CanvasPointsAndRaysAgreeOnEveryCanvasShape) {
    Camera& c = camera("Main", 0, {1, 2, -3});
    c.gameObject().setRotation(Quat::fromEuler({10, 30, 0}));
    for (Vec2 canvas : {Vec2{1280, 720}, Vec2{1600, 720}, Vec2{960, 720}}) {
        Camera::Ray centre = c.canvasPointToRay(canvas / 2, canvas);
        EXPECT_TRUE(isNear(centre.direction, c.gameObject().forward(), 1e-5f));
        for (Vec2 point : {Vec2{0, 0}, Vec2{100, 600}, canvas}) {
            Camera::Ray ray = c.canvasPointToRay(point, canvas);
            Vec2 back;
            ASSERT_TRUE(c.worldToCanvasPoint(ray.origin + ray.direction * 25, canvas, back));
            EXPECT_NEAR(back.x, point.x, 1e-2f);
            EXPECT_NEAR(back.y, point.y, 1e-2f);
        }
        // The top edge of the view lies half the field of view above the forward axis.
        Camera::Ray top = c.canvasPointToRay({canvas.x / 2, 0}, canvas);
        EXPECT_NEAR(std::acos(top.direction.dot(centre.direction)) * kRadToDeg, 30, 1e-3f);
    }
    Vec2 unused;
    EXPECT_FALSE(c.worldToCanvasPoint(c.gameObject().position() - c.gameObject().forward(), {1280, 720}, unused));
}

TEST_F(WorldCameraTest, APressOnTheCanvasReachesTheObjectTheCameraSees) {
    camera("Main", 0, {0, 1, -10});
    auto& horse = make(h.scene(), "Horse", {2, 1, 0});
    box(horse, {1, 2, 2});
    recorder(horse);
    Vec2 point;
    ASSERT_TRUE(Camera::active(h.scene())->worldToCanvasPoint(horse.position(), h.engine.canvasSize(), point));
    EXPECT_GT(point.x, 640);
    EXPECT_NEAR(point.y, 360, 1e-3f);
    h.engine.pointer().press(point);
    frame();
    EXPECT_EQ(eventJournal, std::vector<std::string>{"pressed Horse"});
}

TEST_F(WorldCameraTest, CullDistancesHaveThirtyTwoLayersAndZeroMeansTheFarPlane) {
    Camera& c = camera("Main", 0);
    c.farClip = 500;
    std::vector<float> table(32, 0.0f);
    table[6] = 50;
    table[7] = 300;
    c.setLayerCullDistances(table);
    EXPECT_EQ(c.cullDistance(6), 50);
    EXPECT_EQ(c.cullDistance(7), 300);
    EXPECT_EQ(c.cullDistance(0), 500);
    c.setLayerCullDistances({10, 2000});
    EXPECT_EQ(c.layerCullDistances.size(), 32u);
    EXPECT_EQ(c.cullDistance(0), 10);
    EXPECT_EQ(c.cullDistance(1), 500) << "never beyond the far plane";
    EXPECT_EQ(c.cullDistance(31), 500);
    EXPECT_EQ(c.cullDistance(40), 500);
}

TEST_F(WorldCameraTest, TheOrbitCameraSitsBehindItsTargetAndTurnsWithTheMouseAxes) {
    auto& horse = make(h.scene(), "Horse", {5, 0, 5});
    auto& head = make(h.scene(), "Head", {5, 1, 8});
    auto& rig = make(h.scene(), "Rig");
    auto& orbit = add<FreeLookCamera>(rig);
    orbit.follow = &horse;
    orbit.horizontalAngle = 90;
    orbit.verticalAngle = 0;
    orbit.distance = 6;
    orbit.height = 1.5f;
    frame();
    EXPECT_TRUE(isNear(rig.position(), {-1, 1.5f, 5})) << "looking along +x from 6 units behind";
    EXPECT_TRUE(isNear(rig.forward(), {1, 0, 0}, 1e-4f));

    h.scene().axes().setEngineAxis("Mouse X", 0.5f); // 90 degrees per second
    h.seconds(1);
    h.scene().axes().setEngineAxis("Mouse X", 0);
    EXPECT_NEAR(orbit.horizontalAngle, 180, 0.5f);
    EXPECT_TRUE(isNear(rig.position(), {5, 1.5f, 11}, 0.05f));

    h.scene().axes().setEngineAxis("Mouse Y", -1); // pointer down: the camera rises, up to its limit
    h.seconds(3);
    EXPECT_EQ(orbit.verticalAngle, orbit.maxVerticalAngle);
    h.scene().axes().setEngineAxis("Mouse Y", 0);

    orbit.lookAt = &head;
    frame();
    Vec3 toHead = (head.position() + Vec3{0, 1.5f, 0} - rig.position()).normalized();
    EXPECT_TRUE(isNear(rig.forward(), toHead, 1e-4f)) << "aims at the look-at target";
}

} // namespace
} // namespace wm::test
