#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/GameClock.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneHost.h"
#include "platform/core/SceneSource.h"
#include "platform/core/Services.h"

namespace wm {

class Scene;
class InputAxes;
class PointerRouter;
class KeyboardNavigator;

// Runs the game: the current scene, the clock, input, and the frame in a fixed order
// (Frame.cpp). Headless: backends feed it input and real time and draw what it holds.
// It sits above the core, the world and the UI, and gives each scene it makes the
// physics world of its own and the engine's input axes.
class Engine final : public SceneHost {
public:
    // The engine owns `registry`: the component classes its scenes may use.
    Engine(Services services, SceneSource& scenes, ComponentRegistry registry);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    [[nodiscard]] Services& services() override { return services_; }
    [[nodiscard]] GameClock& clock() override { return clock_; }
    [[nodiscard]] const GameClock& clock() const { return clock_; }
    [[nodiscard]] InputAxes& axes() { return *axes_; }
    [[nodiscard]] PointerRouter& pointer() { return *pointer_; }
    [[nodiscard]] KeyboardNavigator& keyboard() { return *keyboard_; }
    [[nodiscard]] const KeyboardNavigator& keyboard() const { return *keyboard_; }
    [[nodiscard]] Scene* scene() const override { return scene_.get(); }
    [[nodiscard]] SceneSource& scenes() { return *scenes_; }
    [[nodiscard]] ComponentRegistry& registry() { return registry_; }
    [[nodiscard]] const ComponentRegistry& registry() const override { return registry_; }

    // Scene changes requested by the game: they take effect at the end of the frame.
    void loadScene(std::string_view name) override;
    void loadScene(int buildIndex) override;
    void reloadScene() override;
    [[nodiscard]] bool sceneChangePending() const { return !pendingScene_.empty(); }

    // Loads a scene right now, outside a frame (start-up, tools). False with an error
    // message (also on the diagnostic log) when it cannot be loaded.
    bool loadSceneNow(std::string_view name, std::string* error = nullptr);

    // One frame of `realSeconds` of real time.
    void step(float realSeconds);

    // Size of the UI canvas in canvas units: 720 high, as wide as the window's aspect
    // gives (1280 for 16:9). Backends set it when the window changes.
    [[nodiscard]] Vec2 canvasSize() const override { return canvasSize_; }
    void setCanvasSize(Vec2 size) { canvasSize_ = size; }

    // The last scene load that failed, or empty, and how many loads have failed so far.
    [[nodiscard]] const std::string& lastLoadError() const { return lastLoadError_; }
    [[nodiscard]] int failedLoads() const { return failedLoads_; }

    void addSystems(Scene& scene) override;

private:
    void applySceneChange();

    Services services_;
    SceneSource* scenes_;
    ComponentRegistry registry_;
    GameClock clock_;
    std::unique_ptr<InputAxes> axes_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<KeyboardNavigator> keyboard_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    std::string lastLoadError_;
    int failedLoads_ = 0;
    Vec2 canvasSize_{1280, 720};
};

} // namespace wm
