#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../progress/TempFolder.h"
#include "platform/EngineComponents.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"

namespace wm::test {

enum class Mood { Calm, Wild, Sleepy };
} // namespace wm::test

namespace wm {
// The names stand in the order of the enumerators, so index 2 is "Sleepy" as Mood::Sleepy is 2. A
// new enumerator needs its name at the same position.
template <> struct EnumNames<test::Mood> {
    static constexpr std::string_view name = "Mood";
    static constexpr std::array values{"Calm", "Wild", "Sleepy"};
};
} // namespace wm

namespace wm::test {

class Target;

// A component with a field of every kind and a few operations for bindings.
class Probe : public Component {
public:
    WM_COMPONENT(Probe);

    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec3 offset;
    Vec2 size;
    Color tint;
    Mood mood = Mood::Calm;
    GameObject* target = nullptr;
    Target* partner = nullptr;
    std::vector<std::string> words;
    std::vector<int> numbers;
    std::vector<GameObject*> markers;
    std::vector<Target*> partners;

    // The operations below write these three and reflect leaves them out, so they show what was
    // called and not what was loaded. The -1 tells "no amount received" from a call with 0.
    int pokes = 0;
    int lastPoke = -1;
    GameObject* followed = nullptr;

    // The overloads record in separate fields, so a test can tell which one a binding chose: a
    // call with 7 sets lastPoke to 7 and leaves pokes alone.
    void Poke() { ++pokes; }
    void Poke(int amount) { lastPoke = amount; }
    void Follow(GameObject* object) { followed = object; }
    void Nudge() {}

    static void reflect(Reflect<Probe>& r) {
        WM_FIELD(r, flag);
        WM_FIELD(r, count);
        WM_FIELD(r, speed);
        WM_FIELD(r, label);
        WM_FIELD(r, offset);
        WM_FIELD(r, size);
        WM_FIELD(r, tint);
        WM_FIELD(r, mood);
        WM_FIELD(r, target);
        WM_FIELD(r, partner);
        WM_FIELD(r, words);
        WM_FIELD(r, numbers);
        WM_FIELD(r, markers);
        WM_FIELD(r, partners);
        // Poke is overloaded, so each registration gives the signature it means; Follow and Nudge
        // have one form and need none.
        WM_OPERATION(r, Poke, void());
        WM_OPERATION(r, Poke, void(int));
        WM_OPERATION(r, Follow);
        WM_OPERATION(r, Nudge);
    }
};

// What Probe's component references point at.
class Target : public Component {
public:
    WM_COMPONENT(Target);
    int hp = 0;
    static void reflect(Reflect<Target>& r) { WM_FIELD(r, hp); }
};

// The tags the test scenes give their objects.
inline constexpr std::array kTestTags{TagInfo{"Player", "the character of a test scene"},
                                      TagInfo{"Finish", "the end of a test course"}};

// A temporary assets folder with a build list, a registry of the engine's components
// and the two above with the test tags, and an engine whose scenes come from the folder.
class SceneLoaderFixture : public ::testing::Test {
protected:
    SceneLoaderFixture() {
        write("build.yaml", "format: 1\nscenes: [Loading, Main]\n");
        write("Loading.yaml", "format: 1\nobjects: []\n");
        loader = std::make_unique<SceneLoader>(folder.path());
        engine = std::make_unique<Engine>(services.services(), *loader, registryOf([](ComponentRegistry& classes) {
                                              registerEngineComponents(classes);
                                              classes.add<Probe>();
                                              classes.add<Target>();
                                              classes.addTags(kTestTags);
                                              classes.addCount("stalls", 3);
                                              classes.addCount("none", 0);
                                          }));
    }

    // Writes `text` to scenes/`rel`.
    void write(const std::string& rel, const std::string& text) const {
        std::filesystem::path path = scenesFolder() / rel;
        // `rel` may name a subfolder, as in prefabs/Horse.yaml, and opening a stream doesn't
        // create folders.
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps each "\n" a single byte on every platform. The unnamed stream closes
        // at the end of the statement, so the text is on disk before a loader reads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    [[nodiscard]] std::filesystem::path scenesFolder() const { return folder.path() / "scenes"; }
    [[nodiscard]] std::string shown(const std::string& rel) const { return (scenesFolder() / rel).string(); }

    // Writes scenes/Main.yaml and loads it through the engine (begun, as the game runs it).
    [[nodiscard]] Scene* loadMain(const std::string& text) {
        write("Main.yaml", text);
        std::string error;
        if (!engine->loadSceneNow("Main", &error)) {
            // A failed load is recorded here with its message, and the null result lets the caller
            // stop with its own ASSERT_NE.
            ADD_FAILURE() << error;
            return nullptr;
        }
        return engine->scene();
    }

    // Writes scenes/Main.yaml and returns the error of loading it.
    [[nodiscard]] std::string loadError(const std::string& text) {
        write("Main.yaml", text);
        std::string error;
        auto scene = loader->load("Main", *engine, error);
        EXPECT_EQ(scene, nullptr);
        return error;
    }

    // Members are destroyed in reverse order, so the engine goes before the loader, the services
    // and the folder it was built on.
    TempFolder folder;
    ScriptedServices services{std::make_unique<MemoryStore>()};
    std::unique_ptr<SceneLoader> loader;
    std::unique_ptr<Engine> engine;
    // The classes its scenes may use.
    [[nodiscard]] const ComponentRegistry& registry() const { return engine->registry(); }
};

// Null means either that nothing is at `path` or that the object there has no T.
template <class T> T* componentAt(const Scene& scene, const std::string& path) {
    GameObject* object = scene.find(path);
    return object ? object->getComponent<T>() : nullptr;
}

} // namespace wm::test
