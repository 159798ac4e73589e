#include "backends/sdl/DrawList.h"

#include <gtest/gtest.h>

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
#include "platform/world/MeshRenderer.h"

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

} // namespace
} // namespace wm
