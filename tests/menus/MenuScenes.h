/*
 * Puts a real engine over the game's scene files, with a scripted set of services and a store held
 * in memory. A test fills the store, calls `load`, moves time on with `frames` or `seconds`, then
 * reads the scene by path or by component type. `find` and `one` throw on a miss, so a wrong path
 * ends the test with a message. What they return belongs to the current scene, so look it up again
 * after a scene change.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "../GameHarness.h"
#include "GameComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/Label.h"

namespace wm::test {

// The game's own menu scenes on scripted services, as the playtests run them: store
// values go in before `load`, which runs the scene's first frame.
struct MenuScenes {
    explicit MenuScenes(std::uint64_t clockTicks = kClockTicks) : services(makeStore(), clockTicks) {}

    static constexpr std::uint64_t kClockTicks = 639000000000000000ULL;

    void load(const std::string& name) {
        if (!engine.loadSceneNow(name)) throw std::runtime_error(engine.lastLoadError());
        frames(1);
    }
    void frames(int n, float dt = 1.0f / 60) { runFrames(engine, n, dt); }
    void seconds(float s, float dt = 1.0f / 60) { runSeconds(engine, s, dt); }

    [[nodiscard]] Scene& scene() { return *engine.scene(); }
    // The cast holds because the constructor takes its store from `makeStore`, which makes a
    // MemoryStore.
    [[nodiscard]] MemoryStore& store() { return static_cast<MemoryStore&>(*services.store); }
    [[nodiscard]] GameObject& find(const std::string& path) {
        GameObject* object = scene().find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    template <class T> [[nodiscard]] T& one() {
        T* component = scene().findOne<T>();
        if (!component) throw std::runtime_error(std::string("no single ") + T::TypeName);
        return *component;
    }
    [[nodiscard]] const std::string& text(const std::string& path) { return find(path).getComponent<Label>()->text; }
    [[nodiscard]] bool shown(const std::string& path) { return isShown(&find(path)); }

    // The engine is built from the loader and the services, so it must stay declared after both.
    SceneLoader loader{std::filesystem::path(WM_SOURCE_DIR) / "assets"};
    ScriptedServices services;
    Engine engine{services.services(), loader, registryOf(registerGameComponents)};

private:
    static std::unique_ptr<Store> makeStore() { return std::make_unique<MemoryStore>(); }
};

} // namespace wm::test
