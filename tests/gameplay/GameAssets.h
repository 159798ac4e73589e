#pragma once

#include <filesystem>
#include <memory>

#include "GameComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"

namespace wm::test {

// The game's scenes and an engine that knows the game's components.
struct GameAssets {
    SceneLoader loader{std::filesystem::path(WM_SOURCE_DIR) / "assets"};
    ScriptedServices services{std::make_unique<MemoryStore>()};
    Engine engine{services.services(), loader, registryOf(registerGameComponents)};
};

} // namespace wm::test
