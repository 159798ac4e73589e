// Random Tab and Enter presses, 10 ms apart, across the scene changes they cause, in the
// game's own scenes: the keyboard focus must never outlive its scene (a button of a
// freed scene pressed). Run under the sanitizers (./test --asan) a stale focus is a heap
// use after free; in other builds it is a crash or a press that does nothing. The runs
// are dealt round a few cases that run side by side (each a test of its own), every
// case a mix of runs that stay in the menus and runs that reach the levels.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>

#include "GameComponents.h"
#include "gameplay/LevelRules.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/KeyboardNavigator.h"
#include "progress/Keys.h"

namespace wm::test {
namespace {

constexpr int kRuns = 40;
constexpr int kCases = 5;              // case k plays the runs k, k + kCases, k + 2 kCases, ...
constexpr double kKeyInterval = 0.010; // seconds between two presses
constexpr double kFrame = 1.0 / 60;    // a key or two reach each frame
constexpr double kSecondsPerRun = 12;
constexpr int kMainMenuBuildIndex = 1;

class KeyboardAcrossScenes : public testing::TestWithParam<int> {};

TEST_P(KeyboardAcrossScenes, RandomTabAndEnterNeverPressAButtonOfAnEndedScene) {
    SceneLoader loader(WM_SOURCE_DIR "/assets");
    std::set<std::string> visited;
    int sceneChanges = 0, runs = 0;
    for (int run = GetParam(); run < kRuns; run += kCases, ++runs) {
        ScriptedServices services(std::make_unique<MemoryStore>());
        // Coins and levels enough for every menu to lead somewhere.
        services.store->setInt(keys::Cash, 100000);
        services.store->setInt(keys::TotalLevels, kLevelCount);
        Engine engine(services.services(), loader, registryOf(registerGameComponents));
        ASSERT_TRUE(engine.loadSceneNow(*loader.nameOf(kMainMenuBuildIndex)));
        std::mt19937 random(static_cast<unsigned>(run));
        std::bernoulli_distribution enter(0.5);
        const Scene* scene = engine.scene();
        double nextKey = 0;
        for (double now = 0; now < kSecondsPerRun; now += kFrame) {
            for (; nextKey < now + kFrame; nextKey += kKeyInterval)
                engine.keyboard().press(enter(random) ? UiKey::Enter : UiKey::Tab);
            engine.step(static_cast<float>(kFrame));
            ASSERT_NE(engine.scene(), nullptr);
            if (engine.scene() != scene) {
                scene = engine.scene();
                ++sceneChanges;
                visited.insert(scene->name());
            }
        }
    }
    EXPECT_GT(sceneChanges, runs) << "the presses cross scene changes";
    EXPECT_TRUE(visited.contains("Gameplay")) << "and reach the levels";
}

INSTANTIATE_TEST_SUITE_P(RunsDealt, KeyboardAcrossScenes, testing::Range(0, kCases));

} // namespace
} // namespace wm::test
