#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/EngineComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scripted/CodeSceneSource.h"
#include "platform/scripted/ScriptedServices.h"

namespace wm::test {

// Runs `n` frames of `dt` seconds of real time.
inline void runFrames(Engine& engine, int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.step(dt);
}
// Runs frames of `dt` until at least `s` seconds of real time have passed.
inline void runSeconds(Engine& engine, float s, float dt = 1.0f / 60) {
    double end = engine.clock().realTime() + s - 1e-9;
    while (engine.clock().realTime() < end) engine.step(dt);
}

// An engine with scripted services and scenes built in code, running the engine's own
// component classes (or those of `classes`).
struct EngineHarness {
    explicit EngineHarness(const ComponentSet& classes = registerEngineComponents)
        : services(std::make_unique<MemoryStore>()), engine(services.services(), scenes, registryOf(classes)) {}

    // Adds a component of a registered class to an object.
    template <class T> static T& add(GameObject& object) { return object.addComponent<T>(); }

    void frames(int n, float dt = 1.0f / 60) { runFrames(engine, n, dt); }
    void seconds(float s, float dt = 1.0f / 60) { runSeconds(engine, s, dt); }
    [[nodiscard]] Scene& scene() { return *engine.scene(); }

    CodeSceneSource scenes;
    ScriptedServices services;
    Engine engine;
};

} // namespace wm::test
