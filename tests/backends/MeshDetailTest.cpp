/*
 * Checks how the number of segments of a round shape follows its size on screen. The first test
 * asks MeshDetail directly over a sweep of radii; the second goes the whole way, from a scene
 * built in code through an Engine and a ViewPoint to the items of a DrawList. The view's
 * pixelsHigh is set before each build, as the choice depends on the picture's height.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "backends/sdl/DrawList.h"
#include "backends/sdl/MeshDetail.h"
#include "platform/EngineComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scripted/CodeSceneSource.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"

namespace wm {
namespace {

TEST(MeshDetail, RoundShapesStayWithinTheToleranceAndCloseUpsGetTheFinestMesh) {
    for (MeshShape shape : {MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder, MeshShape::Cone}) {
        int before = 0;
        // A step of 0.25 is exact in binary, so the sweep reaches 400 itself without rounding
        // drift.
        for (float radius = 0; radius <= 400; radius += 0.25f) {
            int segments = MeshDetail::segmentsFor(shape, radius);
            ASSERT_GE(segments, before) << "fewer segments for a larger outline at " << radius << " px";
            before = segments;
            if (segments < MeshDetail::kFinest) {
                // A polygon strays furthest from its circle at the middle of an edge, by r * (1 -
                // cos(pi / n)): 8 segments at 10 px are off by about 0.76 px. The finest mesh is
                // exempt, since there is nothing finer to change to.
                ASSERT_LE(radius * (1 - std::cos(kPi / static_cast<float>(segments))), MeshDetail::kTolerance)
                    << radius << " px drawn with " << segments << " segments";
            }
        }
        EXPECT_EQ(MeshDetail::segmentsFor(shape, 0), MeshDetail::kSegments.front());
        EXPECT_EQ(MeshDetail::segmentsFor(shape, 100), MeshDetail::kFinest);
    }
    for (MeshShape shape : {MeshShape::Box, MeshShape::Plane}) {
        // Flat faces have no curve to refine, so the answer is 0 at any size.
        EXPECT_EQ(MeshDetail::segmentsFor(shape, 100), 0);
        EXPECT_EQ(MeshDetail::outlineRadius(shape, {2, 2, 2}), 0);
    }
    // A sphere's outline is its largest axis; the others' their width.
    EXPECT_EQ(MeshDetail::outlineRadius(MeshShape::Sphere, {1, 4, 2}), 2);
    // The height of 4 does not count: the wider of x and z is 2, which gives a radius of 1.
    EXPECT_EQ(MeshDetail::outlineRadius(MeshShape::Cylinder, {1, 4, 2}), 1);
}

// Trees of the same size in a row in front of a camera at 1280 x 720: the farther, the
// fewer segments; the one nearby is drawn as finely as ever.
TEST(MeshDetail, TheDrawListGivesFarShapesFewerSegments) {
    CodeSceneSource scenes;
    scenes.add("Row", [](Scene& s) {
        s.createObject("Eye").addComponent<Camera>();
        for (float z : {3.0f, 50.0f, 120.0f, 400.0f}) {
            auto& crown = s.createObject("Crown" + std::to_string(static_cast<int>(z)));
            crown.setPosition({0, 0, z});
            crown.setLocalScale({3, 3, 3});
            crown.addComponent<MeshRenderer>().mesh = MeshShape::Sphere;
            auto& post = s.createObject("Post" + std::to_string(static_cast<int>(z)));
            post.setPosition({1, 0, z});
            post.addComponent<MeshRenderer>().mesh = MeshShape::Box;
        }
    });
    ScriptedServices services(std::make_unique<MemoryStore>());
    Engine engine(services.services(), scenes, registryOf(registerEngineComponents));
    ASSERT_TRUE(engine.loadSceneNow("Row"));
    const Scene& scene = *engine.scene();
    ViewPoint view = ViewPoint::of(Camera::active(scene), 16.0f / 9.0f);
    view.pixelsHigh = 720;
    DrawList list;
    list.build(scene, Camera::active(scene), view);

    std::vector<int> spheres;
    for (const auto& item : list.opaque()) {
        if (item.renderer->mesh == MeshShape::Box) EXPECT_EQ(item.segments, 0);
        else spheres.push_back(item.segments);
    }
    // Near to far.
    EXPECT_EQ(spheres, (std::vector<int>{24, 16, 12, 8}));

    // Half the picture's height: half the size on screen, never more segments.
    view.pixelsHigh = 360;
    list.build(scene, Camera::active(scene), view);
    // Pairs each sphere with the one at the same place in the first build, so both builds must
    // list the same spheres in the same order.
    std::size_t next = 0;
    for (const auto& item : list.opaque()) {
        if (item.renderer->mesh == MeshShape::Sphere) {
            EXPECT_LE(item.segments, spheres[next++]);
        }
    }
}

} // namespace
} // namespace wm
