// The game names its scenes and their build indices once (GameScenes.h); the build list
// the loader reads must give every one of them the same index, and no more scenes.
#include <gtest/gtest.h>

#include "GameAssets.h"
#include "GameScenes.h"

namespace wm::test {
namespace {

TEST(GameScenes, TheBuildListGivesEachSceneItsIndex) {
    GameAssets game;
    for (const GameScene& scene : kGameScenes) {
        SCOPED_TRACE(std::string(scene.name));
        EXPECT_EQ(game.loader.indexOf(scene.name), scene.buildIndex);
        EXPECT_EQ(game.loader.nameOf(scene.buildIndex), std::string(scene.name));
    }
    EXPECT_FALSE(game.loader.nameOf(static_cast<int>(kGameScenes.size())))
        << "a scene in the build list the game does not name";
}

} // namespace
} // namespace wm::test
