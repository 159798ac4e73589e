// Loading the gameplay scene from the game's own scene files, with level 5 stored: the
// first time in a run (every file read and parsed), after the main menu (as a player
// comes to it: the prefabs they share are parsed already), after the main menu with the
// files read ahead while it played (as the game does), and again (restart, next level).
#include <benchmark/benchmark.h>

#include <memory>

#include "GameComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "progress/Keys.h"

namespace wm {
namespace {

struct Game {
    Game() : loader(std::make_unique<SceneLoader>(WM_ASSETS)) {
        services.store->setInt(keys::CurrentLevel, 5);
        engine = std::make_unique<Engine>(services.services(), *loader, registryOf(registerGameComponents));
    }
    ScriptedServices services{std::make_unique<MemoryStore>()};
    std::unique_ptr<SceneLoader> loader;
    std::unique_ptr<Engine> engine;
};

// Times the gameplay scene's load in a fresh run each iteration, after an untimed load
// of `before` when it is given (and the other scenes' files read ahead, if asked).
void timeGameplayInAFreshRun(benchmark::State& state, const char* before, bool readAhead = false) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        if (before && !game->engine->loadSceneNow(before)) return state.SkipWithError("the scene before did not load");
        if (readAhead) {
            game->loader->readAhead();
            game->loader->finishReadingAhead();
        }
        state.ResumeTiming();
        if (!game->engine->loadSceneNow("Gameplay")) return state.SkipWithError("the gameplay scene did not load");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

void BM_LoadGameplayFirstTime(benchmark::State& state) { timeGameplayInAFreshRun(state, nullptr); }
BENCHMARK(BM_LoadGameplayFirstTime)->Unit(benchmark::kMillisecond);

void BM_LoadGameplayAfterTheMainMenu(benchmark::State& state) { timeGameplayInAFreshRun(state, "MainMenu"); }
BENCHMARK(BM_LoadGameplayAfterTheMainMenu)->Unit(benchmark::kMillisecond);

void BM_LoadGameplayAfterTheMainMenuReadAhead(benchmark::State& state) {
    timeGameplayInAFreshRun(state, "MainMenu", true);
}
BENCHMARK(BM_LoadGameplayAfterTheMainMenuReadAhead)->Unit(benchmark::kMillisecond);

void BM_LoadGameplayAgain(benchmark::State& state) {
    Game game;
    if (!game.engine->loadSceneNow("Gameplay")) return state.SkipWithError("the gameplay scene did not load");
    for (auto _ : state)
        if (!game.engine->loadSceneNow("Gameplay")) return state.SkipWithError("the gameplay scene did not load");
}
BENCHMARK(BM_LoadGameplayAgain)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wm
