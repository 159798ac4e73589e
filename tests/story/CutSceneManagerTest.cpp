#include <gtest/gtest.h>

#include <string>

#include "../GameHarness.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/LevelRules.h"
#include "platform/core/Registry.h"
#include "platform/core/Store.h"
#include "platform/ui/Button.h"
#include "platform/world/AnimationClip.h"
#include "platform/world/Animator.h"
#include "progress/Keys.h"
#include "story/CutSceneManager.h"

namespace wm::test {
namespace {

// The gameplay controller with its hidden objective dialog, and the cut-scene camera:
// its animator has the cut scenes of levels 1 and 12 and of the last level, each 3 s long
// and ending in the objective, and a Skip button opens the objective too.
class CutSceneManagerTest : public ::testing::Test {
protected:
    void load(int storedLevel) {
        h.services.store->setInt(keys::CurrentLevel, storedLevel);
        h.scenes.add("Gameplay", [this](Scene& s) {
            controller = &s.createObject("GameController").addComponent<GameplayHandlerScript>();
            controller->ObjectiveDialog = &s.createObject("ObjectiveDialog");
            controller->ObjectiveDialog->setActive(false);
            GameObject& camera = s.createObject("CutSceneCamera");
            animator = &camera.addComponent<Animator>();
            animator->states = {"Still", "CutScene1", "CutScene12", lastCutScene};
            manager = &camera.addComponent<CutSceneManager>();
            Binding objective = bindingTo(*manager, "ObjectiveButtonClicked");
            for (const std::string& state : {std::string("CutScene1"), std::string("CutScene12"), lastCutScene}) {
                auto& clip = camera.addComponent<AnimationClip>();
                clip.state = state;
                clip.length = 3;
                clip.eventTimes = {3};
                clip.events = {objective};
            }
            skip = &s.createObject("SkipBtn").addComponent<Button>();
            skip->onClick = {objective};
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Gameplay"));
        h.frames(1);
    }

    Binding bindingTo(Component& target, const char* operation) const {
        return {&target, h.engine.registry().typeOf<CutSceneManager>().operation(operation, 0), {}};
    }
    [[nodiscard]] bool objectiveShown() const { return isShown(controller->ObjectiveDialog); }

    const std::string lastCutScene = "CutScene" + std::to_string(kLevelCount);
    GameHarness h;
    GameplayHandlerScript* controller = nullptr;
    Animator* animator = nullptr;
    CutSceneManager* manager = nullptr;
    Button* skip = nullptr;
};

TEST_F(CutSceneManagerTest, TheStoredLevelPicksItsCutSceneStateAndTheLogNamesIt) {
    struct Case {
        int stored;
        std::string state;
    };
    // A stored number beyond the last level (after the last one is done) plays the last
    // level, and so its cut scene.
    for (const Case& c : {Case{1, "CutScene1"}, Case{12, "CutScene12"}, Case{kLevelCount + 1, lastCutScene}}) {
        SCOPED_TRACE(c.stored);
        load(c.stored);
        EXPECT_EQ(animator->currentState(), c.state);
        EXPECT_TRUE(h.services.log.contains(c.state));
        EXPECT_EQ(manager->handler, controller);
    }
}

TEST_F(CutSceneManagerTest, TheEndOfTheCutSceneOpensTheObjective) {
    load(12);
    h.seconds(2.9f);
    EXPECT_FALSE(objectiveShown()) << "the objective waits for the cut scene";
    h.seconds(0.2f);
    EXPECT_TRUE(objectiveShown());
}

TEST_F(CutSceneManagerTest, SkipOpensTheObjectiveAtOnce) {
    load(1);
    h.seconds(0.5f);
    EXPECT_FALSE(objectiveShown());
    EXPECT_TRUE(skip->click());
    EXPECT_TRUE(objectiveShown());
}

} // namespace
} // namespace wm::test
