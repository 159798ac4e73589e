// The engine's own cost of one frame: the physics step, updates and late updates,
// delayed calls and sequences, on a scene the size of the gameplay scene (a few thousand
// objects, most of them scenery without behaviour); on a larger world of scenery alone,
// which should cost next to nothing; and on a world where every object moves.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameComponents.h"
#include "TimedFrame.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scripted/CodeSceneSource.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/world/MeshRenderer.h"

namespace wm {
namespace {

// A behaviour that does a little work every frame and reschedules a delayed call.
class Ticker : public Component {
public:
    static constexpr const char* TypeName = "BenchTicker";
    int ticks = 0;
    // Called every frame while shown and enabled.
    void update() override { ++ticks; }
    void Tick() { invoke("Tick", 0.5f); }
    static void reflect(Reflect<Ticker>& r) { WM_OPERATION(r, Tick); }
};

void BM_EngineFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    CodeSceneSource scenes;
    scenes.add("Bench", [objects](Scene& s) {
        for (int group = 0; group < objects / 10; ++group) {
            auto& parent = s.createObject("Group" + std::to_string(group));
            for (int i = 0; i < 9; ++i) s.createObject("Prop" + std::to_string(i), &parent);
            if (group % 4 == 0) parent.addComponent<Ticker>().Tick();
        }
    });
    ScriptedServices services(std::make_unique<MemoryStore>());
    Engine engine(services.services(), scenes, registryOf([](ComponentRegistry& registry) {
                      registerGameComponents(registry);
                      registry.add<Ticker>();
                  }));
    if (!engine.loadSceneNow("Bench")) state.SkipWithError("scene did not load");
    bench::warmUp(engine, 1.0f / 60);
    for (auto _ : state) bench::timedFrame(engine, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(4000);

// Moves its object a little every frame, as bobbing pickups and spawned effects do: a
// step of its own transform, turning back where its world position reaches an end.
class Drifter : public Component {
public:
    static constexpr const char* TypeName = "BenchDrifter";
    // Called every frame while shown and enabled: one step along x, turning back at the ends.
    void update() override {
        GameObject& o = gameObject();
        if (float x = o.position().x; x > 50 || x < -50) step_ = -step_;
        o.setLocalPosition(o.transform().localPosition + Vec3{step_, 0, 0});
    }

private:
    float step_ = 0.01f;
};

// A world of `objects` objects in groups of ten (a parent and nine children, as props
// are), each drawn with a mesh; `moving` puts a Drifter on every one of them.
struct World {
    World(int objects, bool moving)
        : services(std::make_unique<MemoryStore>()),
          engine(services.services(), scenes, registryOf([](ComponentRegistry& registry) {
                     registerGameComponents(registry);
                     registry.add<Drifter>();
                 })) {
        scenes.add("World", [objects, moving](Scene& s) {
            for (int group = 0; group < objects / 10; ++group) {
                auto& parent = s.createObject("Group" + std::to_string(group));
                parent.setPosition({static_cast<float>(group % 100), 0, static_cast<float>(group / 100)});
                for (int i = 0; i < 10; ++i) {
                    auto& o = i == 0 ? parent : s.createObject("Prop" + std::to_string(i), &parent);
                    o.addComponent<MeshRenderer>();
                    if (moving) o.addComponent<Drifter>();
                }
            }
        });
        loaded = engine.loadSceneNow("World");
    }
    CodeSceneSource scenes;
    ScriptedServices services;
    Engine engine;
    bool loaded = false;
};

void stepWorld(benchmark::State& state, bool moving) {
    World world(static_cast<int>(state.range(0)), moving);
    if (!world.loaded) state.SkipWithError("scene did not load");
    bench::warmUp(world.engine, 1.0f / 60);
    for (auto _ : state) bench::timedFrame(world.engine, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SceneryFrame(benchmark::State& state) { stepWorld(state, false); }
BENCHMARK(BM_SceneryFrame)->Arg(10000);

void BM_MovingObjectsFrame(benchmark::State& state) { stepWorld(state, true); }
BENCHMARK(BM_MovingObjectsFrame)->Arg(10000);

} // namespace
} // namespace wm
