// The children EnemyScript reaches by position (wildlife/AnimalLayout.h) stand where it
// reaches them in every wild animal of the mission levels: its health bar's fill under
// the kind's slot, and its herd's waypoints.
#include <gtest/gtest.h>

#include <string>

#include "../gameplay/GameAssets.h"
#include "gameplay/LevelRules.h"
#include "platform/core/Scene.h"
#include "platform/core/Store.h"
#include "platform/ui/Image.h"
#include "progress/Keys.h"
#include "wildlife/AnimalLayout.h"
#include "wildlife/EnemyScript.h"

namespace wm {
namespace {

using test::GameAssets;

TEST(AnimalLayout, EveryAnimalFindsItsHealthBarAndItsHerdsWaypoints) {
    int animals = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        GameAssets game;
        game.services.store->setInt(keys::CurrentLevel, level);
        ASSERT_TRUE(game.engine.loadSceneNow("Gameplay"));
        game.engine.step(1.0f / 60);
        Scene& scene = *game.engine.scene();
        // The course holds the hunted animals: show it, as the objective's OK does.
        show(scene.find("/Levels/Level" + std::to_string(level) + "/Course"));
        for (EnemyScript* animal : scene.active<EnemyScript>()) {
            SCOPED_TRACE(animal->gameObject().path());
            ++animals;
            ASSERT_NE(animal->HealthBar, nullptr) << "no health bar where its kind's slot points";
            const GameObject& fill = animal->HealthBar->gameObject();
            EXPECT_EQ(fill.name(), layout::HealthBarFill.name);
            EXPECT_EQ(fill.parent()->name(), layout::HealthBarBack.name);
            EXPECT_EQ(fill.parent()->parent()->name(), layout::HealthBar.name);
            EXPECT_EQ(fill.parent()->parent()->parent(), &animal->gameObject());
            ASSERT_NE(animal->PointsObject, nullptr) << "its herd holds no waypoints";
            EXPECT_EQ(animal->PointsObject->name(), layout::HerdWaypoints.name);
        }
    }
    EXPECT_GT(animals, 20) << "the hunts' animals were met";
}

} // namespace
} // namespace wm
