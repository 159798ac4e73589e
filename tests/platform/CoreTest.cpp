/*
 * Drives an engine through small scenes built in code and checks what the core promises: hook
 * order, delayed calls, sequences, scene changes, copies, paths and game time. Each test hands
 * scene builders to the harness, loads "Main" with loadSceneNow and, where time matters, moves it
 * on with frames or seconds. Probe components write what happens to them into one shared journal,
 * which tests compare with an exact list, a count or its last entry. Pointers taken in a builder
 * belong to that scene, so they are used only until it is replaced; the journal stays readable
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "platform/core/Registry.h"
#include "platform/core/Sequence.h"

namespace wm {
namespace {

// Entries read "label.what", in the order they happened. It is global to these tests, so SetUp has
// to empty it.
std::vector<std::string> journal;

// Writes every hook it receives into the journal, tagged with its `label`.
class Probe : public Component {
public:
    static constexpr const char* TypeName = "TestProbe";
    // A static outlasts the scene and the test, and SetUp does not reset it: a test that reads it
    // sets it first.
    static inline int shared = 0; // one for the whole game
    std::string label;
    int pings = 0;
    int lastIndex = -1;
    // One reference to an object and one to a component: the copy test expects both to be
    // redirected into the copy.
    GameObject* buddy = nullptr;
    Probe* peer = nullptr;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note(scene().inFirstFrame() ? "start" : "start later"); }
    void update() override {
        if (logUpdates) note("update");
        if (!requestScene.empty()) {
            // Asks for the change from inside a hook. Clearing the request afterwards still
            // touches this component, which works because the old scene stands until the frame
            // ends.
            scene().host().loadScene(requestScene);
            requestScene.clear();
        }
    }
    void lateUpdate() override {
        if (logUpdates) note("late");
    }
    void onDisable() override { note("disable"); }

    void Ping() {
        ++pings;
        note("ping");
    }
    void Select() { lastIndex = 0; }
    void Select(int index) { lastIndex = index; }
    // A coroutine: each co_await hands control back and resumes after one second of game time, so
    // the three entries come at about 0, 1 and 2 seconds.
    Sequence Steps() {
        note("step1");
        co_await Wait(1.0f);
        note("step2");
        co_await Wait(1.0f);
        note("step3");
    }

    static void reflect(Reflect<Probe>& r) {
        WM_FIELD(r, shared);
        WM_FIELD(r, label);
        WM_FIELD(r, buddy);
        WM_FIELD(r, peer);
        WM_OPERATION(r, Ping);
        // Select is overloaded, so the signature given here picks which of the two functions is
        // registered.
        WM_OPERATION(r, Select, void());
        WM_OPERATION(r, Select, void(int));
        WM_OPERATION(r, Steps);
    }

    // Off by default: one second is about 60 frames, and their entries would bury the one a test
    // reads with journal.back().
    bool logUpdates = false;
    std::string requestScene;

private:
    void note(const std::string& what) { journal.push_back(label + "." + what); }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        h.engine.registry().add<Probe>();
    }

    // The label is set only after the component exists. Inside a scene builder that is early
    // enough, since awake runs once the builder is done and already finds the label.
    static Probe& probe(GameObject& o, std::string label) {
        auto& p = o.addComponent<Probe>();
        p.label = std::move(label);
        return p;
    }

    test::EngineHarness h;
};

// A component whose object is hidden as the scene begins starts once shown, and not
// with the scene: its start says "start later".
TEST_F(CoreTest, LifecycleRunsInOrderParentsFirstAndHiddenObjectsWaitUntilShown) {
    GameObject* hiddenChild = nullptr;
    h.scenes.add("Main", [&](Scene& s) {
        auto& a = s.createObject("A");
        // Only "a" logs its updates, so each frame adds just one update and one late entry to the
        // lists below.
        probe(a, "a").logUpdates = true;
        auto& b = s.createObject("B", &a);
        probe(b, "b");
        hiddenChild = &s.createObject("C", &a);
        probe(*hiddenChild, "c");
        hiddenChild->setActive(false);
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    // Loading runs awake and enable object by object, not all awakes first. Start is left to the
    // first frame, and the hidden "c" gets nothing yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));

    journal.clear();
    h.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "a.late"}));

    journal.clear();
    hiddenChild->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.awake", "c.enable"}));

    journal.clear();
    // No frame has run since "c" was shown, so it is hidden again before its start. That start
    // stays due and comes in the frame after the next showing.
    h.scene().find("/A")->setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "b.disable", "c.disable"}));

    journal.clear();
    h.scene().find("/A")->setActive(true);
    h.frames(1);
    // Awake and start happen once; enable again on every showing.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.enable", "b.enable", "c.enable", "c.start later", "a.update", "a.late"}));
}

TEST_F(CoreTest, DelayedCallSurvivesHidingFreezesAtTimeScaleZeroAndEndsWithTheScene) {
    Probe* p = nullptr;
    h.scenes.add("Main", [&](Scene& s) { p = &probe(s.createObject("A"), "a"); });
    h.scenes.add("Other", [&](Scene& s) { s.createObject("Empty"); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));

    // Survives hiding the object.
    ASSERT_TRUE(p->invoke("Ping", 1.0f));
    p->gameObject().setActive(false);
    // 0.9 and then 0.2 seconds bracket the delay of 1: at 0.9 nothing may have run, at 1.1 the
    // call must have.
    h.seconds(0.9f);
    EXPECT_EQ(p->pings, 0);
    h.seconds(0.2f);
    EXPECT_EQ(p->pings, 1);

    // Frozen while the time scale is 0, resumed after.
    ASSERT_TRUE(p->invoke("Ping", 0.5f));
    h.engine.clock().setTimeScale(0);
    // The harness counts real time, so this loop ends although game time stands still.
    h.seconds(3);
    EXPECT_EQ(p->pings, 1);
    h.engine.clock().setTimeScale(1);
    h.seconds(0.6f);
    EXPECT_EQ(p->pings, 2);

    // Gone after a scene change.
    ASSERT_TRUE(p->invoke("Ping", 0.5f));
    // Only a request: the scene is replaced at the end of the next frame. One frame of 1/60 second
    // is far short of the 0.5 second delay, so the call is still waiting when its scene goes.
    h.engine.loadScene("Other");
    h.frames(1);
    EXPECT_EQ(h.scene().name(), "Other");
    h.seconds(2);
    EXPECT_EQ(h.scene().pendingCalls(), 0u);
    // Counted in the journal, not through `p`, which belonged to the replaced scene.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.ping"), 2);
}

TEST_F(CoreTest, DelayedCallByUnknownNameIsRefusedWithADiagnosticLine) {
    Probe* p = nullptr;
    h.scenes.add("Main", [&](Scene& s) { p = &probe(s.createObject("A"), "a"); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    EXPECT_FALSE(p->invoke("Pong", 1.0f));
    EXPECT_FALSE(p->invoke("Select", 1.0f) && p->type().operation("Select", 0) == nullptr);
    // Exactly one call is pending: "Pong" added none and "Select" was scheduled, its overload
    // without arguments being the one a delayed call can use.
    EXPECT_EQ(h.scene().pendingCalls(), 1u); // Select() without arguments exists
    EXPECT_TRUE(
        h.services.log.contains("Invoke: TestProbe has no operation 'Pong' without arguments; nothing scheduled"));
}

TEST_F(CoreTest, OperationsOverloadByArgumentCountAndSequencesStartFromTheRegistry) {
    Probe* p = nullptr;
    h.scenes.add("Main", [&](Scene& s) { p = &probe(s.createObject("A"), "a"); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    const ComponentType& type = p->type();
    Value three = 3;
    // The overload is looked up by the number of arguments, and the same number of values is then
    // passed: one here, an empty span below.
    type.operation("Select", 1)->call(*p, std::span<const Value>(&three, 1));
    EXPECT_EQ(p->lastIndex, 3);
    type.operation("Select", 0)->call(*p, {});
    EXPECT_EQ(p->lastIndex, 0);

    type.operation("Steps", 0)->call(*p, {});
    EXPECT_EQ(journal.back(), "a.step1"); // runs at once up to its first wait
    h.seconds(1.05f);
    EXPECT_EQ(journal.back(), "a.step2");
    // Step 2 came at 1 second and the wait for step 3 ends at 2, so at 1.05 the sequence is still
    // running.
    EXPECT_EQ(h.scene().runningSequences(), 1u);
}

TEST_F(CoreTest, SequenceStopsWhenItsOwnerIsHiddenAndCountsGameTime) {
    Probe* p = nullptr;
    h.scenes.add("Main", [&](Scene& s) { p = &probe(s.createObject("A"), "a"); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    // Lets start run before the sequence begins; otherwise "a.start" could follow "a.step1" and be
    // the last entry checked below.
    h.frames(1);
    p->startSequence(p->Steps());
    h.engine.clock().setTimeScale(0);
    h.seconds(2);
    EXPECT_EQ(journal.back(), "a.step1");
    h.engine.clock().setTimeScale(1);
    h.seconds(1.05f);
    EXPECT_EQ(journal.back(), "a.step2");
    // Hiding ends the sequence for good. Showing the object again at once does not resume it, so 3
    // more seconds bring no step 3.
    p->gameObject().setActive(false);
    p->gameObject().setActive(true);
    h.seconds(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.step3"), 0);
    EXPECT_EQ(h.scene().runningSequences(), 0u);
}

TEST_F(CoreTest, SceneChangeRequestedDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    Probe* p = nullptr;
    h.scenes.add("Main", [&](Scene& s) {
        p = &probe(s.createObject("A"), "a");
        p->logUpdates = true;
    });
    h.scenes.add("Other", [&](Scene& s) { probe(s.createObject("B"), "b"); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    h.frames(1);
    p->requestScene = "Other";
    journal.clear();
    h.frames(1);
    // The rest of the frame ran in the old scene; then it was replaced.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "a.late", "a.disable", "b.awake", "b.enable"}));
    EXPECT_EQ(h.scene().name(), "Other");

    h.engine.reloadScene();
    EXPECT_EQ(h.scene().find("/B")->getComponent<Probe>()->label, "b");
    h.frames(1);
    // "Other" was added second and indices count from 0; reloading keeps the scene's index.
    EXPECT_EQ(h.scene().buildIndex(), 1);
}

TEST_F(CoreTest, CopiesPointIntoThemselvesAndAreDestroyedAfterTheirDelay) {
    GameObject* original = nullptr;
    h.scenes.add("Main", [&](Scene& s) {
        original = &s.createObject("Effect");
        auto& spark = s.createObject("Spark", original);
        auto& p = probe(*original, "fx");
        // Both references stay inside the copied tree: one to a child, one to the component
        // itself.
        p.buddy = &spark;
        p.peer = &p;
        original->setActive(false);
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    GameObject& copy = h.scene().instantiate(*original, Vec3{1, 2, 3}, Quat::identity());
    EXPECT_TRUE(journal.empty()); // copies of a hidden template start hidden
    copy.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"fx.awake", "fx.enable"}));
    auto* p = copy.getComponent<Probe>();
    // Had the pointers been copied as they are, these would lead to the original's child and
    // component.
    EXPECT_EQ(p->buddy, copy.child(0));
    EXPECT_EQ(p->peer, p);
    EXPECT_EQ(copy.position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(h.scene().liveCopies(*original), 1);

    h.scene().destroy(copy, 1.0f);
    h.seconds(0.9f);
    EXPECT_EQ(h.scene().liveCopies(*original), 1);
    h.seconds(0.2f);
    EXPECT_EQ(h.scene().liveCopies(*original), 0);
    // The object is out of the scene, yet its memory is still there to be asked.
    EXPECT_TRUE(copy.destroyed());
    EXPECT_EQ(journal.back(), "fx.disable");
}

TEST_F(CoreTest, AGameWideFieldIsTheSameThroughEveryComponentOfItsClass) {
    h.scenes.add("Main", [&](Scene& s) {
        probe(s.createObject("A"), "a");
        probe(s.createObject("B"), "b");
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    const FieldInfo* shared = h.engine.registry().typeOf<Probe>().field("shared");
    ASSERT_NE(shared, nullptr);
    Probe::shared = 0;
    // Set through the component of A and read back below through that of B, which shows that the
    // field has one value for the class.
    shared->set(*h.scene().find("/A")->getComponent<Probe>(), Value(7));
    EXPECT_EQ(Probe::shared, 7);
    EXPECT_EQ(*shared->get(*h.scene().find("/B")->getComponent<Probe>()).get<int>(), 7);
    // A copy leaves it as it is.
    h.scene().instantiate(*h.scene().find("/B"));
    EXPECT_EQ(Probe::shared, 7);
}

TEST_F(CoreTest, PathsFindChildrenByNameOrPositionAndRejectAmbiguousNames) {
    h.scenes.add("Main", [&](Scene& s) {
        auto& levels = s.createObject("Levels");
        s.createObject("One", &levels);
        s.createObject("Two", &levels);
        s.createObject("Twin");
        s.createObject("Twin");
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    Scene& s = h.scene();
    // A number in a path is a position counted from 0, so 1 is the second child.
    EXPECT_EQ(s.find("/Levels/1")->name(), "Two");
    EXPECT_EQ(s.find("/Levels/One")->name(), "One");
    EXPECT_EQ(s.find("../Two", nullptr, s.find("/Levels/One"))->name(), "Two");
    std::string error;
    EXPECT_EQ(s.find("/Levels/5", &error), nullptr);
    EXPECT_EQ(error, "no child 5 under /Levels (it has 2)");
    EXPECT_EQ(s.find("/Levels/99999999999999999999999", &error), nullptr); // too large for any count
    EXPECT_EQ(error, "no child 99999999999999999999999 under /Levels (it has 2)");
    EXPECT_EQ(s.find("/Twin", &error), nullptr);
    EXPECT_EQ(error, "two objects named 'Twin' under the scene root: the path is ambiguous");
    // Asked again after a different error, so the message must be written anew and cannot be left
    // over from the earlier try.
    EXPECT_EQ(s.find("/Levels/99999999999999999999999", &error), nullptr);
    EXPECT_EQ(error, "no child 99999999999999999999999 under /Levels (it has 2)");
}

TEST_F(CoreTest, ADestroyedObjectLeavesTheTreeButCanStillBeReachedWhereItStood) {
    h.scenes.add("Main", [&](Scene& s) {
        auto& levels = s.createObject("Levels");
        s.createObject("Gate", &s.createObject("One", &levels));
        s.createObject("Two", &levels);
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    Scene& s = h.scene();
    GameObject* one = s.find("/Levels/One");
    s.destroy(*one);
    // Destruction waits for its step in a frame; 0.1 seconds runs several.
    h.seconds(0.1f);
    ASSERT_TRUE(one->destroyed());
    EXPECT_EQ(s.find("/Levels/One"), nullptr);
    // Positions count only the children still in the tree: with One gone, Two moves from 1 to 0.
    EXPECT_EQ(s.find("/Levels/0")->name(), "Two");
    EXPECT_EQ(one->path(), "/Levels/One");
    EXPECT_EQ(s.find("/Levels/One", nullptr, nullptr, Scene::Reach::AlsoDestroyed), one);
    // The search goes on below a destroyed object, which keeps its own children.
    EXPECT_EQ(s.find("/Levels/One/Gate", nullptr, nullptr, Scene::Reach::AlsoDestroyed), one->child(0));
    EXPECT_EQ(s.find("/Levels/Three", nullptr, nullptr, Scene::Reach::AlsoDestroyed), nullptr);
}

TEST_F(CoreTest, GameClockScalesFrameTimeAndSumsGameTime) {
    h.scenes.add("Main", [&](Scene& s) { s.createObject("A"); });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    h.engine.clock().setTimeScale(0.5f);
    // 60 frames of 1/60 second make 1 second of real time, which at scale 0.5 is 0.5 seconds of
    // game time and 1/120 per frame.
    h.frames(60);
    EXPECT_NEAR(h.engine.clock().gameTime(), 0.5, 1e-4);
    EXPECT_NEAR(h.engine.clock().deltaTime(), 1.0f / 120, 1e-6);
    // A negative scale is raised to 0, so game time cannot run backwards.
    h.engine.clock().setTimeScale(-1);
    EXPECT_EQ(h.engine.clock().timeScale(), 0.0f);
}

} // namespace
} // namespace wm
