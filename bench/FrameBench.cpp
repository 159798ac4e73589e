// The engine's own cost of one frame: walking the scene tree for the physics step,
// updates and late updates, delayed calls and sequences, on a scene the size of the
// gameplay scene (a few thousand objects, most of them scenery without behaviour).
#include <benchmark/benchmark.h>

#include <memory>

#include "GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scripted/CodeSceneSource.h"
#include "platform/scripted/ScriptedServices.h"
#include "progress/MemoryStore.h"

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
    for (auto _ : state) engine.step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(4000);

} // namespace
} // namespace wm
