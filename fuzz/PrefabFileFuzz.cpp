// Fuzzes a prefab placed by a scene: the input is prefabs/Fuzz.yaml beside the game's own
// prefabs (which it may place in turn), and a scene places it three times: as it is, with
// overrides of a placement (its name, place and showing), and on a canvas. A scene that
// loads plays a few frames with a finger on the screen and the UI keys; a prefab may be
// wrong in any way, and the loader must say so, without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "GameAssetsFuzz.h"
#include "GameComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/PointerRouter.h"

namespace {

constexpr float kFrame = 1.0f / 60;

constexpr const char* kScene = R"(format: 1
objects:
  - prefab: prefabs/Fuzz.yaml
  - prefab: prefabs/Fuzz.yaml
    name: Placed
    position: [2, 0, -3]
    rotation: [0, 90, 0]
    active: false
  - name: Canvas
    components:
      - {type: UiRect, anchor: Stretch, size: [0, 0]}
    children:
      - prefab: prefabs/Fuzz.yaml
        name: OnCanvas
  - name: Eye
    position: [0, 2, -8]
    components:
      - {type: Camera, fieldOfView: 60}
)";

struct Assets {
    Assets() : assets("prefabs/Fuzz.yaml"), loader(assets.path()) { assets.writeScene("PrefabFuzz", kScene); }
    wm::fuzz::GameAssets assets;
    wm::SceneLoader loader;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Assets game;
    game.assets.write(data, size);
    wm::ScriptedServices services(std::make_unique<wm::MemoryStore>());
    wm::Engine engine(services.services(), game.loader, wm::registryOf(wm::registerGameComponents));
    if (!engine.loadSceneNow("PrefabFuzz")) return 0;
    engine.pointer().press({640, 360});
    for (int i = 0; i < 4; ++i) {
        engine.pointer().move({640.0f + 30.0f * static_cast<float>(i), 360});
        engine.step(kFrame);
    }
    engine.pointer().release({730, 360});
    for (wm::UiKey key : {wm::UiKey::Tab, wm::UiKey::Enter, wm::UiKey::Space, wm::UiKey::Escape}) {
        engine.keyboard().press(key);
        engine.step(kFrame);
    }
    return 0;
}
