#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../progress/TempFolder.h"
#include "ArrowKeys.h"
#include "GameAssets.h"
#include "GameComponents.h"
#include "gameplay/CourseTargets.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/LevelRules.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Store.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Collider.h"
#include "platform/world/Geometry.h"
#include "platform/world/Ground.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/RigidBody.h"
#include "progress/Keys.h"
#include "wildlife/EnemyScript.h"
#include "wildlife/HuntScript.h"

namespace wm {
namespace {

using test::GameAssets;

// A level file placed alone into a scene that holds only what a level may name outside
// itself: the controller with the care levels' hints, the rider with her story events,
// the tutorial panel's text, the hunt's count, the race's standing, level 6's rival, the
// horses' coats and the splash of water.
std::unique_ptr<Scene> loadLevelAlone(GameAssets& game, const test::TempFolder& folder, int level, std::string& error) {
    std::filesystem::path host = folder.path() / ("Level" + std::to_string(level) + "Alone.yaml");
    std::ofstream(host)
        << "format: 1\n"
           "objects:\n"
           "  - {name: GameController, components: [{type: GameplayHandlerScript}, {type: PlayerScript}]}\n"
           "  - {name: Rider, components: [{type: PlayerHandlerScript}, {type: CharacterScript}]}\n"
           "  - prefab: prefabs/HorseCoats.yaml\n"
           "  - name: Canvas\n"
           "    children:\n"
           "      - name: TutorialPanel\n"
           "        children: [{name: Text, components: [{type: Label}]}]\n"
           "      - name: HUD\n"
           "        children:\n"
           "          - {name: Hunt, components: [{type: Label}]}\n"
           "          - {name: Race, children: [{name: Place, components: [{type: Label}]},\n"
           "                                    {name: Gap, components: [{type: Label}]}]}\n"
           "  - {name: Opponent, children: [{name: Rival, components: [{type: NavAgent}, {type: RivalRoute}]}]}\n"
           "  - {name: Effects, children: [{name: Splash}]}\n"
           "  - {name: Sounds, children: [{name: Splash, components: [{type: AudioSource}]}]}\n"
           "  - name: Levels\n"
           "    children: [{prefab: levels/Level"
        << level << ".yaml}]\n";
    return game.loader.loadFile(host, game.engine, error);
}

// Loads each level alone in turn and hands it to `check`, with the level's number in the
// trace of whatever fails.
void forEachLevelAlone(const std::function<void(int number, Scene& scene, GameObject& level)>& check) {
    GameAssets game;
    test::TempFolder folder;
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        std::string error;
        auto scene = loadLevelAlone(game, folder, number, error);
        ASSERT_NE(scene, nullptr) << error;
        GameObject* level = scene->find("/Levels/0");
        ASSERT_NE(level, nullptr);
        check(number, *scene, *level);
    }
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

// The tags of the volumes that end a level or open its last step: the player's end
// zones, and the story's finishes, hand-over, bathing and trick views and drop place.
const std::set<std::string> kEndTags{"END", "CMP", "Complete", "map", "Level1", "Level2", "Level4", "Level7", "Level9"};

// The trigger volumes under `object` whose tags the player's characters act on, in scene order.
std::vector<Collider*> courseVolumes(GameObject& object) {
    static const std::set<std::string> tags{"Checkpoint", "CheckPoint", "Complete",   "map",    "END",
                                            "CMP",        "Level1",     "Level1Cont", "Level2", "Apple",
                                            "Brush",      "Level4",     "Level7",     "Level9"};
    // The animals of a hunt are part of its course; those that only live in a level are not.
    std::set<const GameObject*> hunted;
    forEachObjectIn(object, [&](GameObject& o) {
        if (const auto* hunt = o.getComponent<HuntScript>())
            for (const EnemyScript* animal : hunt->Animals)
                if (animal) hunted.insert(&animal->gameObject());
    });
    std::vector<Collider*> out;
    forEachObjectIn(object, [&](GameObject& o) {
        auto* c = o.getComponent<Collider>();
        if (c && c->isTrigger && (tags.contains(o.tag) || hunted.contains(&o))) out.push_back(c);
    });
    return out;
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
    forEachLevelAlone([&](int number, Scene&, GameObject& level) {
        EXPECT_EQ(level.name(), "Level" + std::to_string(number));
        EXPECT_FALSE(level.activeSelf()); // the controller shows the one of the run

        GameObject* course = level.child(0);
        ASSERT_NE(course, nullptr);
        EXPECT_EQ(course->name(), "Course");
        EXPECT_FALSE(course->activeSelf()); // until the objective is read
        GameObject* map = level.child(1);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->name(), "Map");
        if (countTagged(level, "map") > 0) {
            ASSERT_NE(map->child(1), nullptr) << "a \"map\" volume reveals Map's child 1";
            EXPECT_NE(map->child(1)->child(2), nullptr) << "and that child's child 2";
        }
    });
}

// A level must hold the pieces its row of the level rules acts on, or that rule can
// never fire.
TEST(LevelFiles, EachHoldsWhatItsLevelRulesActOn) {
    forEachLevelAlone([&](int number, Scene& scene, GameObject& level) {
        const LevelRules& rules = levelRules(number);

        if (rules.tutorial) {
            GameObject* pieces = scene.find("Map/3/0", nullptr, &level);
            ASSERT_NE(pieces, nullptr) << "the tutorial's pieces are the children of Map/3/0";
            EXPECT_FALSE(pieces->children().empty());
            for (GameObject* piece : pieces->children()) {
                const auto* body = piece->getComponent<RigidBody>();
                ASSERT_NE(body, nullptr) << piece->path();
                EXPECT_TRUE(body->isKinematic) << piece->path() << " waits for the POWER button";
            }
        }
        // The naming level and the cuddling level end through their story (the naming
        // scene, the cuddled horse): their rows' pick button and "Complete" volume have
        // nothing in the level to fire them.
        bool endsByItsStory = rules.afterHorseName == AfterHorseName::CutScene || rules.whistle;
        EXPECT_GE(countTagged(level, "Complete"), rules.goalVolume && !endsByItsStory ? 1 : 0);
        EXPECT_GE(countTagged(level, "Checkpoint"), rules.goalPickUps);
        EXPECT_TRUE(!rules.goalPickButton || endsByItsStory || hasButtonCalling(level, "PickBtnClicked"));
        EXPECT_GE(countTagged(level, "Apple"), rules.pickUpsToEnd) << "the pick-up that ends the level";
        if (rules.pickUps == PickUps::Wood) {
            EXPECT_GE(countTagged(level, "Apple"), 1) << "the wood";
            EXPECT_GE(countTagged(level, "Level7"), 1) << "the drop place";
            EXPECT_TRUE(hasButtonCalling(level, "DropBtnClicked"));
        }
        if (rules.brush != BrushPickUp::None) {
            EXPECT_GE(countTagged(level, "Brush"), 1);
        }
        if (rules.countdown) {
            GameObject* rider = scene.find("Enemy/0", nullptr, &level);
            ASSERT_NE(rider, nullptr) << "the enemy rider of the countdown race";
            EXPECT_EQ(rider->name(), "RiderFigure");
        }
    });
}

// The HUD's guide follows the CourseTargets on each level's Course: it has to lead to
// every volume that ends the level, and count what the level's rules count.
// A level's story may show its last volume outside the course (the woodshed's drop
// place), so the guide's targets may lie anywhere in the level.
TEST(LevelFiles, EachCourseNamesTheWayTheGuideShowsAndCountsWhatItsRulesCount) {
    forEachLevelAlone([&](int number, Scene&, GameObject& level) {
        GameObject& course = *level.child(0);
        std::vector<GameObject*> ends; // the volumes that end the level or open its last step
        bool pickUps = false;
        forEachObjectIn(level, [&](GameObject& o) {
            const auto* volume = o.getComponent<Collider>();
            if (!volume || !volume->isTrigger) return;
            if (o.tag == "Checkpoint" || o.tag == "Apple") pickUps = true;
            if (kEndTags.contains(o.tag)) ends.push_back(&o);
        });
        const auto* way = course.getComponent<CourseTargets>();
        if (ends.empty() && !pickUps) {
            EXPECT_EQ(way, nullptr) << "a course with nothing to collect or reach has no guide";
            return;
        }
        ASSERT_NE(way, nullptr) << "the course has pick-ups or an end volume but no CourseTargets";
        for (const GameObject* target : way->targets) {
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(target->path().starts_with(level.path() + "/")) << target->path() << " lies off the level";
        }
        for (GameObject* end : ends)
            EXPECT_NE(std::find(way->targets.begin(), way->targets.end(), end), way->targets.end())
                << "the guide never leads to " << end->path();
        const LevelRules& rules = levelRules(number);
        if (rules.goalPickUps > 0) {
            EXPECT_TRUE(way->counts()) << "the counter counts what completes the level";
        }
        if (!way->counts()) return;
        if (way->countTag == "Checkpoint") {
            EXPECT_EQ(way->countGoal, rules.goalPickUps) << "the counter counts what completes the level";
        } else {
            EXPECT_EQ(way->countTag, "Apple");
            EXPECT_EQ(way->countGoal, rules.pickUpsToEnd) << "the counter counts what completes the level";
        }
    });
}

// Trees, fences, walls and posts are solid, so each course must still lead round them: a
// player who only holds the arrows toward the next volume of the course that is shown
// reaches every one of them, level by level, and no level fails on the way. The race
// against the enemy rider is ridden at a gallop (RUN), as its objective says; the
// cuddling level has no way to walk (its horse comes to the whistle). In a hunt he rides
// at full speed into each animal, off again after each hit, until it is down. A dialog
// that opens on the way (naming the horse) is answered first: behind it the arrows ride
// nothing.
TEST(LevelFiles, EveryCourseVolumeCanBeReachedWithTheArrowsAlone) {
    constexpr float kFrame = 1.0f / 30;
    constexpr float kLongest = 240;   // seconds of riding for one level
    constexpr float kNothingNew = 12; // seconds with nothing left to reach before a level counts as done
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        GameAssets game;
        game.services.store->setInt(keys::CurrentLevel, number);
        game.services.store->setInt(keys::TotalLevels, number);
        ASSERT_TRUE(game.engine.loadSceneNow("Gameplay"));
        Scene& scene = *game.engine.scene();
        auto run = [&](float seconds) {
            for (float t = 0; t < seconds; t += kFrame) game.engine.step(kFrame);
        };
        run(0.6f);
        auto* handler = scene.findOne<GameplayHandlerScript>();
        handler->ObjectiveOkBtnClicked();
        run(1.2f); // horse and rider in place, and she is in the saddle in the riding levels
        bool onFoot = levelRules(number).start == LevelStart::OnFoot;
        if (!onFoot) handler->Run(); // at full speed, as a hunter rides and as the race needs
        GameObject& character = *scene.find(onFoot ? "/Rider" : "/Horse");
        const Collider* body = character.getComponent<Collider>();
        std::vector<Collider*> volumes = courseVolumes(*scene.find("/Levels")->child(number - 1u));
        if (levelRules(number).whistle) continue;
        ASSERT_FALSE(volumes.empty());
        std::set<const Collider*> reached;
        const Collider* next = nullptr;
        float waited = 0;
        test::ArrowsDriver driver;
        for (float t = 0; t < kLongest && waited < kNothingNew && !isShown(scene.find("/Canvas/CompleteDialog"));
             t += kFrame) {
            // An animal of a hunt is reached once it is down (its box goes off), not at the first hit.
            for (const Collider* v : volumes)
                if (PhysicsWorld::of(scene).inContact(body, v) && !v->gameObject().getComponent<EnemyScript>())
                    reached.insert(v);
            auto pending = std::find_if(volumes.begin(), volumes.end(), [&](const Collider* v) {
                return v->isActiveAndEnabled() && !reached.contains(v);
            });
            next = pending == volumes.end() ? nullptr : *pending;
            waited = next ? 0 : waited + kFrame;
            if (isShown(scene.find("/Canvas/HorseNameDialog")))
                (void)scene.find("/Canvas/HorseNameDialog/Panel/OkBtn")->getComponent<Button>()->click();
            if (GameObject* go = scene.find("/Levels/Level" + std::to_string(number) + "/Course/GoPanel/GoBtn");
                isShown(go))
                (void)go->getComponent<Button>()->click(); // a race's GO
            driver.steer(scene, character, body, next ? &next->gameObject() : nullptr, kFrame);
            game.engine.step(kFrame);
        }
        bool completed = isShown(scene.find("/Canvas/CompleteDialog"));
        EXPECT_TRUE(completed || !next) << "stuck at " << character.position().x << ", " << character.position().z
                                        << " on the way to " << next->gameObject().path();
        EXPECT_TRUE(completed || !reached.empty());
        EXPECT_FALSE(isShown(scene.find("/Canvas/FailDialog")));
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
    forEachLevelAlone([&](int number, Scene&, GameObject& level) {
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
        if (!hunting) return;
        const HuntScript& hunt = *hunts.front();
        EXPECT_FALSE(hunt.Animals.empty());
        for (const EnemyScript* animal : hunt.Animals) {
            ASSERT_NE(animal, nullptr);
            EXPECT_TRUE(animal->gameObject().path().starts_with(level.path() + "/"));
        }
        ASSERT_NE(hunt.Finish, nullptr);
        EXPECT_TRUE(hunt.Finish->tag == "END" || hunt.Finish->tag == "CMP") << hunt.Finish->tag;
        EXPECT_FALSE(hunt.Finish->activeSelf()) << "closed until the animals are down";
    });
}

// The ground a mesh covers, seen from above: its unit mesh's corners placed in the world.
Aabb groundCoveredBy(const GameObject& o) {
    Aabb box{o.transformPoint({-0.5f, -0.5f, -0.5f}), o.transformPoint({-0.5f, -0.5f, -0.5f})};
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                Vec3 p = o.transformPoint({x, y, z});
                box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
                box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
            }
    return box;
}

// What a level shows as it completes comes beside the player, not over her: she stands
// in the volume that ended it (the drop place of the third load, an apple).
TEST(LevelFiles, WhatTheEndShowsLeavesThePlayersPlaceClear) {
    struct End {
        int level;
        std::string shown;                // shown when the level completes
        std::vector<std::string> volumes; // where the player may stand then
    };
    const std::vector<End> ends{
        {7, "Done", {"Map/DropPlace"}},
        {4,
         "Map/Treat",
         {"Course/Apples/Apple1", "Course/Apples/Apple2", "Course/Apples/Apple3", "Course/Apples/Apple4"}},
    };
    GameAssets game;
    test::TempFolder folder;
    for (const End& end : ends) {
        SCOPED_TRACE("level " + std::to_string(end.level));
        std::string error;
        auto scene = loadLevelAlone(game, folder, end.level, error);
        ASSERT_NE(scene, nullptr) << error;
        GameObject& level = *scene->find("/Levels/0");
        GameObject* shown = scene->find(end.shown, nullptr, &level);
        ASSERT_NE(shown, nullptr) << end.shown;
        for (const std::string& path : end.volumes) {
            const GameObject* volume = scene->find(path, nullptr, &level);
            ASSERT_TRUE(volume && volume->getComponent<Collider>()) << path;
            Aabb place = volume->getComponent<Collider>()->worldBounds();
            forEachObjectIn(*shown, [&](GameObject& o) {
                if (!o.getComponent<MeshRenderer>()) return;
                EXPECT_FALSE(groundCoveredBy(o).overlapsFromAbove(place)) << o.path() << " stands in " << path;
            });
        }
    }
}

} // namespace
} // namespace wm
