#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../progress/TempFolder.h"
#include "GameComponents.h"
#include "gameplay/LevelRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Collider.h"
#include "platform/world/Ground.h"
#include "platform/world/RigidBody.h"
#include "progress/MemoryStore.h"
#include "wildlife/EnemyScript.h"
#include "wildlife/HuntScript.h"

namespace wm {
namespace {

// The game's scenes and an engine that knows the game's components.
struct GameAssets {
    SceneLoader loader{std::filesystem::path(WM_SOURCE_DIR) / "assets"};
    ScriptedServices services{std::make_unique<MemoryStore>()};
    Engine engine{services.services(), loader, registryOf(registerGameComponents)};
};

// A level file placed alone into a scene that holds only what a level may name outside
// itself: the controller, the rider, the tutorial panel's text and the hunt's count.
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
                           "      - name: HUD\n"
                           "        children: [{name: Hunt, components: [{type: Label}]}]\n"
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

// The height of the level's own ground under (x, z), or of the meadow's (0) where it has none.
float groundUnder(GameObject& level, float x, float z) {
    float height = 0;
    forEachObjectIn(level, [&](GameObject& o) {
        float h = 0;
        if (const auto* ground = o.getComponent<Ground>(); ground && ground->heightAt(x, z, h))
            height = std::max(height, h);
    });
    return height;
}

// What an animal finds by position when it is set up: the waypoints at its parent's child
// 1, the health bar image at child 3 (child 1 for an ibex), first child, first child.
void expectAnimalSetUp(const EnemyScript& animal) {
    const GameObject& o = animal.gameObject();
    SCOPED_TRACE(o.path());
    const GameObject* points = childOf(o.parent(), 1);
    ASSERT_NE(points, nullptr);
    EXPECT_FALSE(points->children().empty()) << "at least one waypoint";
    for (const GameObject* point : points->children()) EXPECT_EQ(point->getComponent<EnemyScript>(), nullptr);
    std::size_t bar = animal.AnimalTyp == EnemyScript::AnimalType::Ibex ? 1 : 3;
    const GameObject* image = childOf(childOf(childOf(&o, bar), 0), 0);
    EXPECT_TRUE(image && image->getComponent<Image>()) << "the health bar";
    const auto* box = o.getComponent<BoxCollider>();
    EXPECT_TRUE(box && box->isTrigger) << "the box the horse runs into";
}

// Levels 5, 12 and 13 are won by hunting: the hunt names animals of the level that can be
// hunted and a finish that ends the level. Animals outside a hunt are set up as well.
TEST(LevelFiles, EachHuntNamesAnimalsThatCanBeHuntedAndAFinishThatEndsTheLevel) {
    GameAssets game;
    test::TempFolder folder;
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        std::string error;
        auto scene = loadLevelAlone(game, folder, number, error);
        ASSERT_NE(scene, nullptr) << error;
        GameObject& level = *scene->find("/Levels/0");
        std::vector<const HuntScript*> hunts;
        forEachObjectIn(level, [&](GameObject& o) {
            if (const auto* hunt = o.getComponent<HuntScript>()) hunts.push_back(hunt);
            if (const auto* animal = o.getComponent<EnemyScript>()) {
                expectAnimalSetUp(*animal);
                // It walks up no more than half a unit at a step: placed deeper, it stays inside a hill.
                Vec3 at = o.position();
                EXPECT_NEAR(at.y, groundUnder(level, at.x, at.z), 0.5f) << o.path() << " stands on the ground";
            }
        });
        bool hunting = number == 5 || number == 12 || number == 13;
        ASSERT_EQ(hunts.size(), hunting ? 1u : 0u);
        if (!hunting) continue;
        const HuntScript& hunt = *hunts.front();
        EXPECT_FALSE(hunt.Animals.empty());
        for (const EnemyScript* animal : hunt.Animals) {
            ASSERT_NE(animal, nullptr);
            EXPECT_TRUE(animal->gameObject().path().starts_with(level.path() + "/"));
        }
        ASSERT_NE(hunt.Finish, nullptr);
        EXPECT_TRUE(hunt.Finish->tag == "END" || hunt.Finish->tag == "CMP") << hunt.Finish->tag;
        EXPECT_FALSE(hunt.Finish->activeSelf()) << "closed until the animals are down";
    }
}

} // namespace
} // namespace wm
