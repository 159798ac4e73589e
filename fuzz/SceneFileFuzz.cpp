// Fuzzes the scene loader with the game's component classes: the input is the text of a
// scene file beside the game's own prefabs and level files; a scene that loads plays a
// few frames, with Tab, Enter and Escape pressed among them. A scene file may be wrong in
// any way; the loader must say so, and whatever loads must play, without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "GameComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/KeyboardNavigator.h"
#include "progress/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;

// An assets folder whose scenes are the fuzzed one and links to the game's prefabs and levels.
class FuzzAssets {
public:
    FuzzAssets() {
        fs::path scenes = folder_.path() / "scenes";
        fs::create_directories(scenes);
        for (const char* shared : {"prefabs", "levels"})
            fs::create_directory_symlink(fs::path(WM_SOURCE_DIR) / "assets" / "scenes" / shared, scenes / shared);
        std::ofstream(scenes / "build.yaml") << "format: 1\nscenes: [Fuzz]\n";
    }

    void write(const std::uint8_t* data, std::size_t size) const {
        std::ofstream out(folder_.path() / "scenes" / "Fuzz.yaml", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    [[nodiscard]] const fs::path& path() const { return folder_.path(); }

private:
    wm::test::TempFolder folder_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzAssets assets;
    assets.write(data, size);
    wm::SceneLoader loader(assets.path());
    wm::ScriptedServices services(std::make_unique<wm::MemoryStore>());
    wm::Engine engine(services.services(), loader, wm::registryOf(wm::registerGameComponents));
    if (!engine.loadSceneNow("Fuzz")) return 0;
    for (wm::UiKey key : {wm::UiKey::Tab, wm::UiKey::Enter, wm::UiKey::Enter, wm::UiKey::Escape}) {
        engine.step(kFrame);
        engine.keyboard().press(key);
    }
    engine.step(kFrame);
    return 0;
}
