#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../progress/TempFolder.h"
#include "GameAssets.h"
#include "GameComponents.h"
#include "gameplay/CourseTargets.h"
#include "gameplay/LevelRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/Button.h"
#include "platform/world/Collider.h"
#include "platform/world/RigidBody.h"
#include "progress/MemoryStore.h"

namespace wm {
namespace {

using test::GameAssets;

// A level file placed alone into a scene that holds only what a level may name outside
// itself: the controller, the rider and the tutorial panel's text.
std::unique_ptr<Scene> loadLevelAlone(GameAssets& game, const test::TempFolder& folder, int level, std::string& error) {
    std::filesystem::path host = folder.path() / ("Level" + std::to_string(level) + "Alone.yaml");
    std::ofstream(host) << "format: 1\n"
                           "objects:\n"
                           "  - {name: GameController, components: [{type: GameplayHandlerScript}]}\n"
                           "  - {name: Rider, components: [{type: PlayerHandlerScript}]}\n"
                           "  - name: Canvas\n"
                           "    children:\n"
                           "      - name: TutorialPanel\n"
                           "        children: [{name: Text, components: [{type: Label}]}]\n"
                           "  - name: Levels\n"
                           "    children: [{prefab: levels/Level"
                        << level << ".yaml}]\n";
    return game.loader.loadFile(host, game.engine, error);
}

void forEachObjectIn(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (GameObject* child : object.children()) forEachObjectIn(*child, visit);
}

int countTagged(GameObject& level, const std::string& tag) {
    int count = 0;
    forEachObjectIn(level, [&](GameObject& o) {
        if (o.tag == tag && o.getComponent<Collider>()) ++count;
    });
    return count;
}

bool hasButtonCalling(GameObject& level, const std::string& operation) {
    bool found = false;
    forEachObjectIn(level, [&](GameObject& o) {
        if (const auto* button = o.getComponent<Button>())
            for (const auto& binding : button->onClick) found = found || binding.operation->name == operation;
    });
    return found;
}

TEST(LevelFiles, TheGameplaySceneHoldsTheLevelsInLevelOrder) {
    GameAssets game;
    std::string error;
    auto scene = game.loader.load("Gameplay", game.engine, error);
    ASSERT_NE(scene, nullptr) << error;
    GameObject* levels = scene->find("/Levels");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->children().size(), static_cast<std::size_t>(kLevelCount));
    for (int level = 1; level <= kLevelCount; ++level)
        EXPECT_EQ(levels->child(static_cast<std::size_t>(level - 1))->name(), "Level" + std::to_string(level));
}

// The controller shows the level object's child 0 when the objective is read, and the
// player's volumes reveal parts of its child 1.
TEST(LevelFiles, EachLoadsOnItsOwnWithTheChildrenTheMissionReachesByPosition) {
    GameAssets game;
    test::TempFolder folder;
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        std::string error;
        auto scene = loadLevelAlone(game, folder, number, error);
        ASSERT_NE(scene, nullptr) << error;
        GameObject* level = scene->find("/Levels/0");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->name(), "Level" + std::to_string(number));
        EXPECT_FALSE(level->activeSelf()); // the controller shows the one of the run

        GameObject* course = level->child(0);
        ASSERT_NE(course, nullptr);
        EXPECT_EQ(course->name(), "Course");
        EXPECT_FALSE(course->activeSelf()); // until the objective is read
        GameObject* map = level->child(1);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->name(), "Map");
        if (countTagged(*level, "map") > 0) {
            ASSERT_NE(map->child(1), nullptr) << "a \"map\" volume reveals Map's child 1";
            EXPECT_NE(map->child(1)->child(2), nullptr) << "and that child's child 2";
        }
    }
}

// A level must hold the pieces its row of the level rules acts on, or that rule can
// never fire.
TEST(LevelFiles, EachHoldsWhatItsLevelRulesActOn) {
    GameAssets game;
    test::TempFolder folder;
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        const LevelRules& rules = levelRules(number);
        std::string error;
        auto scene = loadLevelAlone(game, folder, number, error);
        ASSERT_NE(scene, nullptr) << error;
        GameObject& level = *scene->find("/Levels/0");

        if (rules.tutorial) {
            GameObject* pieces = scene->find("Map/3/0", nullptr, &level);
            ASSERT_NE(pieces, nullptr) << "the tutorial's pieces are the children of Map/3/0";
            EXPECT_FALSE(pieces->children().empty());
            for (GameObject* piece : pieces->children()) {
                const auto* body = piece->getComponent<RigidBody>();
                ASSERT_NE(body, nullptr) << piece->path();
                EXPECT_TRUE(body->isKinematic) << piece->path() << " waits for the POWER button";
            }
        }
        EXPECT_GE(countTagged(level, "Complete"), rules.goalVolume ? 1 : 0);
        EXPECT_GE(countTagged(level, "Checkpoint"), rules.goalPickUps);
        EXPECT_TRUE(!rules.goalPickButton || hasButtonCalling(level, "PickBtnClicked"));
        if (rules.countdown) {
            GameObject* rider = scene->find("Enemy/0", nullptr, &level);
            ASSERT_NE(rider, nullptr) << "the enemy rider of the countdown race";
            EXPECT_EQ(rider->name(), "RiderFigure");
        }
    }
}

// The HUD's guide follows the CourseTargets on each level's Course: it has to lead to
// every volume that ends the level, and count what the level's rules count.
TEST(LevelFiles, EachCourseNamesTheWayTheGuideShowsAndCountsWhatItsRulesCount) {
    GameAssets game;
    test::TempFolder folder;
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        std::string error;
        auto scene = loadLevelAlone(game, folder, number, error);
        ASSERT_NE(scene, nullptr) << error;
        GameObject& course = *scene->find("/Levels/0/0");
        std::vector<GameObject*> ends; // the volumes that end the level or open its last step
        bool pickUps = false;
        forEachObjectIn(course, [&](GameObject& o) {
            if (!o.getComponent<Collider>()) return;
            if (o.tag == "Checkpoint") pickUps = true;
            if (o.tag == "END" || o.tag == "CMP" || o.tag == "Complete" || o.tag == "map") ends.push_back(&o);
        });
        const auto* way = course.getComponent<CourseTargets>();
        if (ends.empty() && !pickUps) {
            EXPECT_EQ(way, nullptr) << "a course with nothing to collect or reach has no guide";
            continue;
        }
        ASSERT_NE(way, nullptr) << "the course has pick-ups or an end volume but no CourseTargets";
        for (const GameObject* target : way->targets) {
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(target->path().starts_with(course.path() + "/")) << target->path() << " lies off the course";
        }
        for (GameObject* end : ends)
            EXPECT_NE(std::find(way->targets.begin(), way->targets.end(), end), way->targets.end())
                << "the guide never leads to " << end->path();
        int goal = levelRules(number).goalPickUps;
        EXPECT_EQ(way->counts(), goal > 0) << "the counter counts what completes the level";
        if (goal > 0) {
            EXPECT_EQ(way->countTag, "Checkpoint");
            EXPECT_EQ(way->countGoal, goal);
        }
    }
}

} // namespace
} // namespace wm
