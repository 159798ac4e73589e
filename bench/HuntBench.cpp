// The logic cost of the animals of a hunting level: one frame of the forest hunt (level
// 13, as a player starts it) with 50 animals about the standing horse, some fighting at
// its side, bears chasing, others wandering between nearby waypoints and the rest
// resting further off, next to the same level with every animal taken out. The player
// cannot fall (their health is huge), and the level is started afresh every 10 s of
// play, outside the timing, so the animals the horse hits by chance are back.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "GameComponents.h"
#include "LevelStart.h"
#include "gameplay/GameplayHandlerScript.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/world/Animator.h"
#include "progress/Keys.h"
#include "wildlife/EnemyScript.h"

namespace wm {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerPlay = 600;
constexpr int kHuntingLevel = 13;

struct HuntRun {
    explicit HuntRun(int animals) : animals_(animals) {}

    // Starts the level (SKIP, then OK) and gathers `animals` animals round the horse; false
    // when that failed.
    bool start() {
        services.store->setFloat(keys::HealthGameplay, 1e9f);
        if (!bench::startLevel(engine, *services.store, kHuntingLevel, kFrame)) return false;
        Scene& scene = *engine.scene();
        GameObject* horse = scene.find("/Horse");
        std::vector<EnemyScript*> level = animalsOfTheLevel();
        if (!horse || level.empty()) return false;
        gather(scene, horse->position(), level);
        for (int i = 0; i < 10; ++i) engine.step(kFrame);
        return static_cast<int>(animalsOfTheLevel().size()) == animals_;
    }

    // The animals of the level played (the other levels' wait hidden), in scene order.
    [[nodiscard]] std::vector<EnemyScript*> animalsOfTheLevel() const {
        const auto* controller = engine.scene()->findOne<GameplayHandlerScript>();
        std::vector<EnemyScript*> animals;
        for (EnemyScript* animal : engine.scene()->findAll<EnemyScript>())
            for (const GameObject* o = &animal->gameObject(); controller && o; o = o->parent())
                if (o == controller->CL) animals.push_back(animal);
        return animals;
    }

    // How many animals have the parameter set now.
    [[nodiscard]] double animalsWith(const char* parameter) const {
        double count = 0;
        for (const EnemyScript* animal : animalsOfTheLevel())
            if (const auto* animator = animal->gameObject().getComponent<Animator>())
                count += animator->getBool(parameter);
        return count;
    }

    SceneLoader loader{std::filesystem::path(WM_SOURCE_DIR) / "assets"};
    ScriptedServices services{std::make_unique<MemoryStore>(), 639000000000000000ULL};
    Engine engine{services.services(), loader, registryOf(registerGameComponents)};

private:
    // Copies of the level's own animals in their own herds, on rings round the horse: the
    // first eight at its side (they fight), then within 6 (bears chase), within 15
    // (wandering between waypoints moved near) and beyond (resting).
    void gather(Scene& scene, Vec3 at, const std::vector<EnemyScript*>& level) {
        for (EnemyScript* animal : level) {
            GameObject* points = animal->gameObject().parent()->child(1);
            for (std::size_t i = 0; i < points->childCount(); ++i) {
                float a = static_cast<float>(i) * 2.1f;
                points->child(i)->setPosition(at + Vec3{9 * std::cos(a), 0, 9 * std::sin(a)});
            }
        }
        for (int i = 0; i < animals_; ++i) {
            const GameObject& original = level[static_cast<std::size_t>(i) % level.size()]->gameObject();
            float distance = i < 8 ? 1.8f : i < 20 ? 4.0f : i < 35 ? 10.0f : 25.0f;
            // The ones at the horse's side stand off its flanks, clear of its box.
            float angle = i < 8 ? (i % 2 ? 3.14159f : 0.0f) + 0.15f * static_cast<float>(i / 2 - 2)
                                : static_cast<float>(i) * 0.7f;
            Vec3 spot = at + Vec3{distance * std::cos(angle), 0, distance * std::sin(angle)};
            scene.instantiate(original, spot, original.rotation(), original.parent());
        }
        for (EnemyScript* animal : level) scene.destroy(animal->gameObject());
    }

    int animals_;
};

void BM_HuntingLevelFrame(benchmark::State& state) {
    HuntRun run(static_cast<int>(state.range(0)));
    if (!run.start()) {
        state.SkipWithError("the hunt did not start");
        return;
    }
    state.counters["fighting"] = run.animalsWith("Fighting");
    state.counters["moving"] = run.animalsWith("Moving");
    int frames = 0;
    for (auto _ : state) {
        if (++frames == kFramesPerPlay) {
            state.PauseTiming();
            frames = 0;
            if (!run.start()) state.SkipWithError("the hunt did not start again");
            state.ResumeTiming();
        }
        run.engine.step(kFrame);
    }
    state.counters["animals"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HuntingLevelFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wm
