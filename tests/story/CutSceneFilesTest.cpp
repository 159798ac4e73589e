#include <gtest/gtest.h>

#include <string>

#include "../gameplay/GameAssets.h"
#include "gameplay/LevelRules.h"
#include "platform/core/Scene.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/Label.h"
#include "platform/world/AnimationClip.h"
#include "platform/world/Animator.h"
#include "platform/world/ClipTrack.h"
#include "progress/Keys.h"

namespace wm {
namespace {

using test::GameAssets;

// A dialogue line is one row of the dialogue box; a longer one would wrap and shrink
// while it is typed.
constexpr std::size_t kLongestLine = 60;

// Each level's cut scene in the real gameplay scene, as its file writes it: the
// cut-scene camera's animator has its state with a clip whose flight plays as written
// and lasts the clip, whose lines are shown by its events and fit the dialogue box,
// and whose last events open the objective and put the cut scene's screen away.
TEST(CutSceneFiles, EveryLevelHasACutSceneThatPlaysAsWrittenAndEndsInTheObjective) {
    GameAssets game;
    std::string error;
    auto scene = game.loader.load("Gameplay", game.engine, error);
    ASSERT_NE(scene, nullptr) << error;
    GameObject* camera = scene->find("/CutSceneCamera");
    ASSERT_NE(camera, nullptr);
    auto* animator = camera->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    for (int level = 1; level <= kLevelCount; ++level) {
        std::string state = "CutScene" + std::to_string(level);
        SCOPED_TRACE(state);
        EXPECT_TRUE(animator->hasState(state));
        const AnimationClip* clip = nullptr;
        for (const AnimationClip* c : animator->clips)
            if (c && c->state == state) clip = c;
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->tracks.size(), 1u);
        const ClipTrack& flight = *clip->tracks.front();
        EXPECT_EQ(flight.fault(), "");
        EXPECT_EQ(flight.target, camera);
        EXPECT_EQ(flight.times.front(), 0.0f) << "the flight is there from the first frame";
        EXPECT_EQ(flight.times.back(), clip->length) << "and lasts the clip";

        ASSERT_EQ(clip->events.size(), clip->eventTimes.size());
        ASSERT_GE(clip->events.size(), 2u);
        std::size_t last = clip->events.size() - 1;
        EXPECT_EQ(clip->eventTimes[last - 1], clip->length);
        EXPECT_EQ(clip->events[last - 1].operation->name, "ObjectiveButtonClicked");
        EXPECT_EQ(clip->eventTimes[last], clip->length);
        EXPECT_EQ(clip->events[last].operation->name, "Hide");
        EXPECT_EQ(&clip->events[last].target->gameObject(), scene->find("/CutSceneCamera/CutScenes"));

        int lines = 0;
        for (GameObject* line : clip->gameObject().children()) {
            SCOPED_TRACE(line->name());
            ++lines;
            EXPECT_FALSE(line->activeSelf()) << "a line waits for its event";
            const Label* text = line->findChild("Text")->getComponent<Label>();
            EXPECT_FALSE(text->text.empty());
            EXPECT_LE(text->text.size(), kLongestLine);
        }
        EXPECT_GE(lines, 1);
    }
}

// Escape (a phone's back key) skips the cut scene as SKIP does: the objective opens, the
// cut scene's screen goes.
TEST(CutSceneFiles, EscapeSkipsTheCutScene) {
    GameAssets game;
    Engine& engine = game.engine;
    game.services.store->setInt(keys::CurrentLevel, 9);
    ASSERT_TRUE(engine.loadSceneNow("Gameplay"));
    for (int i = 0; i < 30; ++i) engine.step(1.0f / 60);
    engine.keyboard().press(UiKey::Escape);
    engine.step(1.0f / 60);
    EXPECT_TRUE(isShown(engine.scene()->find("/Canvas/ObjectiveDialog")));
    EXPECT_FALSE(isShown(engine.scene()->find("/CutSceneCamera/CutScenes")));
}

} // namespace
} // namespace wm
