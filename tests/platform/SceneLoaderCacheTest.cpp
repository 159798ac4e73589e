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

// The build list's scenes (Loading, and Main placing both posts) and their prefabs are
// read on a worker: loading them afterwards parses nothing more and gives the same scene.
TEST_F(SceneLoaderCacheTest, FilesReadAheadServeTheLoadsThatFollow) {
    write("Main.yaml", "format: 1\nobjects:\n  - prefab: prefabs/TallPost.yaml\n  - {prefab: prefabs/Post.yaml}\n");
    loader->readAhead();
    loader->finishReadingAhead();
    EXPECT_EQ(loader->files().parses(), 4u); // both scenes, the prefab they place and the one it varies
    EXPECT_EQ(posts("Main"), std::pair(3, 1));
    std::string error;
    EXPECT_NE(loader->load("Loading", *engine, error), nullptr) << error;
    EXPECT_EQ(loader->files().parses(), 4u);
}

// A numbered placement leads the reading ahead to the file of each of its numbers, so
// the load that follows parses nothing (the fixture declares 3 stalls).
TEST_F(SceneLoaderCacheTest, FilesReadAheadIncludeEachFileOfANumberedPlacement) {
    for (int n = 1; n <= 3; ++n) write("stalls/Stall" + std::to_string(n) + ".yaml", "format: 1\nname: Stall\n");
    write("Main.yaml", "format: 1\nobjects:\n  - {prefab: \"stalls/Stall{n}.yaml\", count: stalls}\n");
    loader->readAhead();
    loader->finishReadingAhead();
    std::size_t readAhead = loader->files().parses();
    EXPECT_EQ(readAhead, 5u); // both scenes and the three stalls
    std::string error;
    EXPECT_NE(loader->load("Main", *engine, error), nullptr) << error;
    EXPECT_EQ(loader->files().parses(), readAhead);
}

// Without threads, each step reads one file (a scene, then the prefabs it leads to), and
// what the steps read serves the loads as the worker's files do.
TEST_F(SceneLoaderCacheTest, FilesReadAheadInStepsAreReadOneAStep) {
    write("Main.yaml", "format: 1\nobjects:\n  - prefab: prefabs/TallPost.yaml\n  - {prefab: prefabs/Post.yaml}\n");
    SceneLoader stepped(folder.path(), YamlCache::ReadAhead::InSteps);
    stepped.readAhead();
    EXPECT_EQ(stepped.files().parses(), 0u);
    for (std::size_t step = 1; step <= 4; ++step) {
        stepped.continueReadingAhead();
        EXPECT_EQ(stepped.files().parses(), step);
    }
    stepped.continueReadingAhead();
    EXPECT_EQ(stepped.files().parses(), 4u);
    std::string error;
    EXPECT_NE(stepped.load("Main", *engine, error), nullptr) << error;
    EXPECT_NE(stepped.load("Loading", *engine, error), nullptr) << error;
    EXPECT_EQ(stepped.files().parses(), 4u);
}

// What the worker could not read is left to the load, which reports it as it would have;
// a file changed after it was read ahead is read again.
TEST_F(SceneLoaderCacheTest, FilesReadAheadAreNeverServedFaultyOrStale) {
    write("Main.yaml", "format: 1\nobjects:\n  - prefab: prefabs/TallPost.yaml\n");
    write("prefabs/Post.yaml", "format: 1\nname: [Post\n");
    loader->readAhead();
    loader->finishReadingAhead();
    std::string error;
    EXPECT_EQ(loader->load("Main", *engine, error), nullptr);
    EXPECT_NE(error.find("Post.yaml:2:"), std::string::npos) << error;
    EXPECT_NE(error.find("not valid YAML"), std::string::npos) << error;

    write("prefabs/Post.yaml", "format: 1\nname: Post\ncomponents:\n  - type: Target\n    hp: 5\n");
    write("prefabs/TallPost.yaml", "format: 1\nprefab: prefabs/Post.yaml\nname: Tall\noverrides:\n  Target.hp: 19\n");
    auto scene = loader->load("Main", *engine, error);
    ASSERT_NE(scene, nullptr) << error;
    EXPECT_EQ(componentAt<Target>(*scene, "/Tall")->hp, 19);
}

// The worker reads while the main thread loads the same files and quits: each load gives
// the scene it would give without the worker, and a quit waits for it. (./test --tsan runs
// this under the thread sanitizer.)
TEST_F(SceneLoaderCacheTest, LoadsAndAQuitWhileTheWorkerReads) {
    std::string main = "format: 1\nobjects:\n";
    for (int i = 0; i < 60; ++i) {
        write("prefabs/Post" + std::to_string(i) + ".yaml",
              "format: 1\nname: Post" + std::to_string(i) +
                  "\ncomponents:\n  - type: Target\n    hp: " + std::to_string(i) + "\n");
        main += "  - prefab: prefabs/Post" + std::to_string(i) + ".yaml\n";
    }
    write("Main.yaml", main);
    for (int quit = 0; quit < 10; ++quit) {
        SceneLoader reading(folder.path());
        reading.readAhead();
        for (const char* name : {"Main", "Loading", "Main"}) {
            std::string error;
            auto scene = reading.load(name, *engine, error);
            ASSERT_NE(scene, nullptr) << error;
            if (std::string(name) == "Main") {
                EXPECT_EQ(componentAt<Target>(*scene, "/Post59")->hp, 59);
            }
        }
    } // each loader goes with the worker perhaps still reading
}

} // namespace
} // namespace wm::test
