// Fuzzes a level file placed into the real gameplay scene: the input stands where
// levels/LevelN.yaml stands (N from the input's own "name: LevelN", else from its size),
// beside every other real file; that level is stored as the one to play, the gameplay
// scene loads, and a player skips the cut scene, confirms the objective and rides for a
// second, with the UI keys among it. A level file may be wrong in any way; the loader
// must say so, and whatever loads must play, without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "GameAssetsFuzz.h"
#include "GameComponents.h"
#include "gameplay/LevelRules.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/world/InputAxes.h"
#include "progress/Keys.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kRideFrames = 60;

// The level the input is placed as.
int levelOf(const std::uint8_t* data, std::size_t size) {
    static const std::regex kName("name: *Level([0-9]+)");
    std::string head(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 400));
    std::smatch match;
    if (std::regex_search(head, match, kName) && match[1].length() <= 2) {
        int level = std::stoi(match[1]);
        if (level >= 1 && level <= wm::kLevelCount) return level;
    }
    return 1 + static_cast<int>(size % wm::kLevelCount);
}

// One assets folder and one loader (which keeps the real files parsed) per level.
struct Level {
    explicit Level(int number) : assets("levels/Level" + std::to_string(number) + ".yaml"), loader(assets.path()) {}
    wm::fuzz::GameAssets assets;
    wm::SceneLoader loader;
};

void step(wm::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::unique_ptr<Level>> levels(static_cast<std::size_t>(wm::kLevelCount));
    const int number = levelOf(data, size);
    auto& level = levels[static_cast<std::size_t>(number - 1)];
    if (!level) level = std::make_unique<Level>(number);
    level->assets.write(data, size);

    wm::ScriptedServices services(std::make_unique<wm::MemoryStore>());
    services.store->setInt(wm::keys::CurrentLevel, number);
    services.store->setInt(wm::keys::TotalLevels, number);
    wm::Engine engine(services.services(), level->loader, wm::registryOf(wm::registerGameComponents));
    if (!engine.loadSceneNow("Gameplay")) return 0;
    step(engine, 20);
    engine.keyboard().press(wm::UiKey::Escape); // skips the cut scene
    step(engine, 2);
    engine.keyboard().press(wm::UiKey::Enter); // the objective's OK
    step(engine, 2);
    engine.axes().setEngineAxis("Vertical", 1);
    step(engine, kRideFrames / 2);
    engine.axes().setEngineAxis("Horizontal", -1);
    for (wm::UiKey key : {wm::UiKey::Tab, wm::UiKey::Enter, wm::UiKey::Escape, wm::UiKey::Escape}) {
        engine.keyboard().press(key);
        step(engine, kRideFrames / 8);
    }
    return 0;
}
