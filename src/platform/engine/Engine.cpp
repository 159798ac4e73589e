/*
 * Swaps the running scene for another, at once or at the end of a frame. Load requests just record
 * a name in pendingScene_, so a later one replaces an earlier one; applySceneChange, the last act
 * of a frame, passes it to loadSceneNow. That builds the new scene before ending the old, so a
 * failed load leaves the current scene running.
 */
#include "platform/engine/Engine.h"

#include "platform/core/Scene.h"
#include "platform/core/Store.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/PointerRouter.h"
#include "platform/world/InputAxes.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

Engine::Engine(Services services, SceneSource& scenes, ComponentRegistry registry)
    : services_(services), scenes_(&scenes), registry_(std::move(registry)), axes_(std::make_unique<InputAxes>()),
      pointer_(std::make_unique<PointerRouter>(*this)),
      keyboard_(std::make_unique<KeyboardNavigator>(*this, *pointer_)) {}

Engine::~Engine() {
    // The scene ends before the flush, so what it writes to the store while ending is still saved.
    if (scene_) scene_->end();
    scene_.reset();
    services_.store->flush();
}

void Engine::addSystems(Scene& scene) {
    scene.addSystem(std::make_unique<PhysicsWorld>(scene));
    scene.useSystem(*axes_);
}

void Engine::loadScene(std::string_view name) { pendingScene_ = std::string(name); }

void Engine::loadScene(int buildIndex) {
    auto name = scenes_->nameOf(buildIndex);
    if (!name) {
        services_.log->write("loadScene: no scene has build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = *name;
}

void Engine::reloadScene() {
    if (!scene_) return;
    // A negative index cannot be looked up, so such a scene is reloaded by name.
    int index = scene_->buildIndex();
    if (index >= 0) loadScene(index);
    else loadScene(scene_->name());
}

bool Engine::loadSceneNow(std::string_view name, std::string* error) {
    std::string message;
    auto next = scenes_->load(name, *this, message);
    if (!next) {
        ++failedLoads_;
        lastLoadError_ = message.empty() ? "scene '" + std::string(name) + "' could not be loaded" : message;
        services_.log->write(lastLoadError_);
        if (error) *error = lastLoadError_;
        return false;
    }
    lastLoadError_.clear();
    // Everything written so far reaches the disk at every scene change.
    services_.store->flush();
    if (scene_) scene_->end();
    scene_.reset();
    pointer_->reset();
    keyboard_->reset();
    registry_.startScene();
    // Set before begin(), so that scene() already returns the new scene while it starts.
    scene_ = std::move(next);
    scene_->begin();
    return true;
}

void Engine::applySceneChange() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    // Cleared before loading, so a request made while the new scene begins stays pending for the
    // next frame.
    pendingScene_.clear();
    loadSceneNow(name);
}

} // namespace wm
