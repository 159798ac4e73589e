#include "backends/sdl/DrawList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/EngineComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scripted/CodeSceneSource.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/world/Camera.h"
#include "platform/world/FreeLookCamera.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Mount.h"

namespace wm {
namespace {

// Boxes straight ahead of a camera whose far plane is 600: a layer's cull distance limits
// how far it is drawn, and 0 means no limit of its own, as far as the far plane.
TEST(DrawList, ALayerCullDistanceOfZeroDrawsToTheFarPlane) {
    CodeSceneSource scenes;
    scenes.add("Row", [](Scene& s) {
        auto& camera = s.createObject("Eye").addComponent<Camera>();
        camera.farClip = 600;
        std::vector<float> distances(Camera::kLayers, 0.0f);
        distances[6] = 50;
        camera.setLayerCullDistances(distances);
        const struct {
            const char* name;
            int layer;
            float z;
        } boxes[]{{"Near6", 6, 40}, {"Far6", 6, 70}, {"Near0", 0, 40}, {"Far0", 0, 500}, {"Beyond0", 0, 700}};
        for (const auto& b : boxes) {
            auto& box = s.createObject(b.name);
            box.layer = b.layer;
            box.setPosition({0, 0, b.z});
            box.addComponent<MeshRenderer>().mesh = MeshShape::Box;
        }
    });
    ScriptedServices services(std::make_unique<MemoryStore>());
    Engine engine(services.services(), scenes, registryOf(registerEngineComponents));
    ASSERT_TRUE(engine.loadSceneNow("Row"));
    const Scene& scene = *engine.scene();
    DrawList list;
    list.build(scene, Camera::active(scene), ViewPoint::of(Camera::active(scene), 16.0f / 9.0f));
    std::set<std::string> drawn;
    for (const auto& item : list.opaque()) drawn.insert(item.renderer->gameObject().name());
    EXPECT_EQ(drawn, (std::set<std::string>{"Near6", "Near0", "Far0"}));
}

// A follow camera 6 units behind a horse at the origin (looking along +z at its back,
// 1.5 above its feet), with a rider mounted on it; a crown of leaves and an animal
// between the two, a trunk just beside that line and a shape just beside the eye, a
// tree farther to the side and one behind the camera, and the ground below.
class DrawListFadeTest : public ::testing::Test {
protected:
    DrawListFadeTest() {
        scenes.add("Meadow", [](Scene& s) {
            auto shape = [&](const std::string& name, Vec3 at, Vec3 size, GameObject* parent = nullptr,
                             MeshShape mesh = MeshShape::Sphere) -> auto& {
                auto& o = s.createObject(name, parent);
                o.setPosition(at);
                o.setLocalScale(size);
                o.addComponent<MeshRenderer>().mesh = mesh;
                return o;
            };
            auto& horse = s.createObject("Horse");
            auto& horseController = horse.addComponent<LocomotionController>();
            shape("Body", {0, 1, 0}, {1, 1.5f, 2.6f}, &horse);
            auto& seat = s.createObject("Seat", &horse);
            seat.setPosition({0, 1.1f, 0});
            auto& rider = s.createObject("Rider");
            rider.setPosition({0, 1.1f, 0});
            auto& mount = rider.addComponent<Mount>();
            mount.horse = &horseController;
            mount.seat = &seat;
            shape("Torso", {0, 1.8f, -0.2f}, {0.5f, 1, 0.4f}, &rider);
            shape("Crown", {0, 2.2f, -3}, {3, 2, 3});
            shape("Fox", {0.2f, 1.5f, -4.5f}, {0.8f, 0.6f, 1.2f});
            shape("Trunk", {0.7f, 1.5f, -2}, {0.3f, 3, 0.3f}, nullptr, MeshShape::Cylinder); // just beside the line
            shape("NearTheEye", {1.2f, 1.8f, -4.8f}, {0.8f, 0.8f, 0.8f});
            shape("Beside", {5, 2, -3}, {2, 2, 2});
            shape("Ground", {0, 0, 0}, {100, 1, 100}, nullptr, MeshShape::Plane);
            shape("Behind", {0, 2, -9}, {2, 2, 2});
            auto& rig = s.createObject("Rig");
            auto& orbit = rig.addComponent<FreeLookCamera>();
            orbit.follow = &horse;
            orbit.verticalAngle = 0;
            orbit.distance = 6;
            orbit.height = 1.5f;
            s.createObject("Eye", &rig).addComponent<Camera>();
        });
        EXPECT_TRUE(engine.loadSceneNow("Meadow"));
        engine.step(1.0f / 60);
    }

    // The alpha each shown shape is drawn with, by name.
    std::map<std::string, float> alphas() {
        const Scene& scene = *engine.scene();
        ViewPoint view = ViewPoint::of(Camera::active(scene), 16.0f / 9.0f);
        list.build(scene, Camera::active(scene), view);
        std::map<std::string, float> out;
        for (const auto* items : {&list.opaque(), &list.transparent()})
            for (const auto& item : *items) out[item.renderer->gameObject().name()] = item.alpha;
        return out;
    }

    CodeSceneSource scenes;
    ScriptedServices services{std::make_unique<MemoryStore>()};
    Engine engine{services.services(), scenes, registryOf(registerEngineComponents)};
    DrawList list;
};

TEST_F(DrawListFadeTest, WhatStandsBetweenTheFollowCameraAndItsCharacterFadesOverAFewFrames) {
    auto first = alphas();
    EXPECT_LT(first["Crown"], 1) << "fading";
    EXPECT_GT(first["Crown"], DrawList::kFadedAlpha) << "not at once";
    for (int i = 0; i < 10; ++i) alphas();
    auto now = alphas();
    for (const char* faded : {"Crown", "Fox", "Trunk", "NearTheEye"})
        EXPECT_EQ(now[faded], DrawList::kFadedAlpha) << faded;
    for (const char* clear : {"Body", "Torso", "Beside", "Ground"}) EXPECT_EQ(now[clear], 1) << clear;
    EXPECT_FALSE(now.contains("Behind")) << "behind the eye, not drawn at all";
    bool castsItsShadow = false;
    for (const auto& item : list.casters()) castsItsShadow |= item.renderer->gameObject().name() == "Crown";
    EXPECT_TRUE(castsItsShadow);

    engine.scene()->find("/Crown")->setPosition({5, 2.5f, 3}); // out of the way: back in again
    float before = DrawList::kFadedAlpha;
    for (int i = 0; i < 10; ++i) {
        float alpha = alphas()["Crown"];
        EXPECT_GE(alpha, before);
        before = alpha;
    }
    EXPECT_EQ(before, 1);
}

} // namespace
} // namespace wm
