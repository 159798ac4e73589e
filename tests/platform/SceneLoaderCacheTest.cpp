#include <gtest/gtest.h>

#include "SceneLoaderFixture.h"

namespace wm::test {
namespace {

// Two scenes place the same prefabs, one of them a prefab that varies the other.
class SceneLoaderCacheTest : public SceneLoaderFixture {
protected:
    SceneLoaderCacheTest() {
        write("prefabs/Post.yaml", "format: 1\nname: Post\ncomponents:\n  - type: Target\n    hp: 1\n");
        write("prefabs/TallPost.yaml",
              "format: 1\nprefab: prefabs/Post.yaml\nname: Tall\noverrides:\n  Target.hp: 3\n");
        write("Yard.yaml",
              "format: 1\nobjects:\n  - prefab: prefabs/TallPost.yaml\n    overrides:\n      Target.hp: 7\n"
              "  - prefab: prefabs/Post.yaml\n");
        write("Field.yaml", "format: 1\nobjects:\n  - prefab: prefabs/TallPost.yaml\n  - prefab: prefabs/Post.yaml\n");
    }

    // The hit points of the tall post and the plain post of a scene, or -1 when it does not load.
    [[nodiscard]] std::pair<int, int> posts(const std::string& name) {
        std::string error;
        auto scene = loader->load(name, *engine, error);
        if (!scene) {
            ADD_FAILURE() << error;
            return {-1, -1};
        }
        return {componentAt<Target>(*scene, "/Tall")->hp, componentAt<Target>(*scene, "/Post")->hp};
    }
};

TEST_F(SceneLoaderCacheTest, EachFileIsParsedOnceAndNoLoadChangesWhatTheNextOneReads) {
    EXPECT_EQ(posts("Yard"), std::pair(7, 1));
    EXPECT_EQ(loader->files().parses(), 3u); // the scene and both prefabs
    // The override of the first load stays in it; the prefabs keep their format line.
    EXPECT_EQ(posts("Field"), std::pair(3, 1));
    EXPECT_EQ(loader->files().parses(), 4u);
    EXPECT_EQ(posts("Yard"), std::pair(7, 1));
    EXPECT_EQ(posts("Field"), std::pair(3, 1));
    EXPECT_EQ(loader->files().parses(), 4u);
}

TEST_F(SceneLoaderCacheTest, AChangedFileIsReadAgain) {
    EXPECT_EQ(posts("Field"), std::pair(3, 1));
    write("prefabs/Post.yaml", "format: 1\nname: Post\ncomponents:\n  - type: Target\n    hp: 25\n");
    EXPECT_EQ(posts("Field"), std::pair(3, 25));
    EXPECT_EQ(loader->files().parses(), 4u);
}

TEST_F(SceneLoaderCacheTest, AFaultyOrMissingFileIsNeverServedFromTheCache) {
    EXPECT_EQ(posts("Field"), std::pair(3, 1));
    write("prefabs/Post.yaml", "format: 1\nname: [Post\n");
    std::string error;
    EXPECT_EQ(loader->load("Field", *engine, error), nullptr);
    EXPECT_NE(error.find("Post.yaml:"), std::string::npos) << error;
    EXPECT_NE(error.find("not valid YAML"), std::string::npos) << error;

    std::filesystem::remove(scenesFolder() / "prefabs/Post.yaml");
    EXPECT_EQ(loader->load("Field", *engine, error), nullptr);
    EXPECT_NE(error.find("no prefab file 'prefabs/Post.yaml'"), std::string::npos) << error;

    write("prefabs/Post.yaml", "format: 1\nname: Post\ncomponents:\n  - type: Target\n    hp: 2\n");
    EXPECT_EQ(posts("Field"), std::pair(3, 2));
}

} // namespace
} // namespace wm::test
