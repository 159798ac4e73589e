// The game's own logic per frame on the real gameplay scene: each level loaded from
// assets/ as a player starts it (the level stored, the scene loaded, SKIP pressed on its
// cut scene and OK on the objective, then riding in a wide circle), and the free ride
// started the same way, then frames stepped without drawing, with
// the lookups the desktop frame makes of the engine besides (the active camera and
// environment, the focused button, the pointer over the UI). The scene is loaded again
// every few seconds of play, outside the timing, so every level is measured while it is
// being played rather than after it ended.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "GameComponents.h"
#include "LevelStart.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/PointerRouter.h"
#include "platform/world/Camera.h"
#include "platform/world/Environment.h"
#include "platform/world/InputAxes.h"

namespace wm {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerPlay = 600;

// A level, or the free ride (level 0).
struct GameplayRun {
    explicit GameplayRun(int level) : level_(level) {}

    // Starts the level (or the free ride) afresh and rides off; false when that failed.
    bool start() {
        bool started = level_ == 0 ? bench::startFreeRide(engine, kFrame)
                                   : bench::startLevel(engine, *services.store, level_, kFrame);
        if (!started) return false;
        engine.axes().setEngineAxis("Vertical", 1);
        engine.axes().setEngineAxis("Horizontal", 0.3f);
        engine.step(kFrame);
        return true;
    }

    // One frame as the desktop game runs it, without drawing; never inlined, so that its
    // instructions can be counted (TimedFrame.h).
    [[gnu::noinline]] void timedFrame() {
        engine.pointer().hover({640, 360});
        engine.step(kFrame);
        const Scene& scene = *engine.scene();
        benchmark::DoNotOptimize(Camera::active(scene));
        benchmark::DoNotOptimize(Environment::of(scene));
        benchmark::DoNotOptimize(engine.keyboard().focused());
        benchmark::DoNotOptimize(engine.keyboard().typing());
    }

    SceneLoader loader{std::filesystem::path(WM_SOURCE_DIR) / "assets"};
    ScriptedServices services{std::make_unique<MemoryStore>(), 639000000000000000ULL};
    Engine engine{services.services(), loader, registryOf(registerGameComponents)};

private:
    int level_;
};

void playFrames(benchmark::State& state, int level) {
    GameplayRun run(level);
    if (!run.start()) {
        state.SkipWithError("the level did not start");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        if (++frames == kFramesPerPlay) {
            state.PauseTiming();
            frames = 0;
            if (!run.start()) state.SkipWithError("the level did not start again");
            state.ResumeTiming();
        }
        run.timedFrame();
    }
}

void BM_GameplayLevelFrame(benchmark::State& state) { playFrames(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_GameplayLevelFrame)->Arg(1)->Arg(5)->Arg(7)->Arg(11)->Arg(13)->Unit(benchmark::kMicrosecond);

void BM_FreeRideFrame(benchmark::State& state) { playFrames(state, 0); }
BENCHMARK(BM_FreeRideFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wm
