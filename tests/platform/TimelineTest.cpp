#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "platform/core/Registry.h"
#include "platform/core/Sequence.h"

namespace wm {
namespace {

std::vector<std::string> journal;

// Notes its delayed calls, the ends of its naps and its onDisable in the journal, tagged
// with its `label`.
class TimedProbe : public Component {
public:
    static constexpr const char* TypeName = "TestTimedProbe";
    std::string label;
    TimedProbe* peer = nullptr;

    // Called each time it stops being shown or enabled.
    void onDisable() override { note("disable"); }

    void Ping() { note("ping"); }
    // Asks for a ping with a delay below zero, from inside the delayed-call step.
    void PingSoon() {
        note("asks");
        invoke("Ping", -1.0f);
    }
    // Destroys the peer component, from inside the delayed-call step.
    void DestroyPeer() {
        note("destroys");
        scene().destroy(*peer);
    }
    Sequence Nap(float seconds) {
        co_await Wait(seconds);
        note("woke");
    }

    static void reflect(Reflect<TimedProbe>& r) {
        r.field("label", &TimedProbe::label)
            .operation("Ping", &TimedProbe::Ping)
            .operation("PingSoon", &TimedProbe::PingSoon)
            .operation("DestroyPeer", &TimedProbe::DestroyPeer);
    }

private:
    void note(const std::string& what) { journal.push_back(label + "." + what); }
};

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        h.engine.registry().add<TimedProbe>();
    }

    // Loads a new scene of one object per label, each with a probe of that label.
    void load(const std::vector<std::string>& labels) {
        std::string name = "Scene" + std::to_string(++loads_);
        h.scenes.add(name, [labels](Scene& s) {
            for (auto& label : labels) s.createObject(label).addComponent<TimedProbe>().label = label;
        });
        ASSERT_TRUE(h.engine.loadSceneNow(name));
        journal.clear();
    }
    TimedProbe& probe(const std::string& label) { return *h.scene().find("/" + label)->getComponent<TimedProbe>(); }
    // Steps one frame at a time until the journal has something; false after 2 s of nothing.
    bool frameUntilNoted() {
        for (int i = 0; i < 120 && journal.empty(); ++i) h.frames(1);
        return !journal.empty();
    }

    test::EngineHarness h;

private:
    int loads_ = 0;
};

TEST_F(TimelineTest, ACallASequenceAndADestructionDueInOneFrameRunInFrameOrder) {
    load({"call", "nap", "doomed"});
    // Scheduled in the opposite order of the frame's steps.
    h.scene().destroy(*h.scene().find("/doomed"), 0.5f);
    probe("nap").startSequence(probe("nap").Nap(0.5f));
    ASSERT_TRUE(probe("call").invoke("Ping", 0.5f));

    h.seconds(0.45f);
    ASSERT_TRUE(frameUntilNoted());
    EXPECT_EQ(journal, (std::vector<std::string>{"call.ping", "nap.woke", "doomed.disable"}));
}

// Each kind of timed work, scheduled for one probe.
struct TimedKind {
    const char* name;
    const char* note; // what the probe notes when its work runs
    void (*schedule)(TimedProbe& probe, float seconds);
};

const TimedKind kKinds[] = {
    {"delayed call", "ping", [](TimedProbe& p, float s) { ASSERT_TRUE(p.invoke("Ping", s)); }},
    {"sequence", "woke", [](TimedProbe& p, float s) { p.startSequence(p.Nap(s)); }},
    {"destruction", "disable", [](TimedProbe& p, float s) { p.scene().destroy(p.gameObject(), s); }},
};

TEST_F(TimelineTest, WorkDueInOneFrameRunsEarliestDueFirstThenInTheOrderScheduled) {
    for (const TimedKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        load({"late", "first", "second"});
        // At 1/60 s a frame, all three come due in the second frame: "late" at 0.03 s,
        // scheduled first, then "first" and "second" at 1/60 + 0.01 s.
        kind.schedule(probe("late"), 0.03f);
        h.frames(1);
        EXPECT_TRUE(journal.empty());
        kind.schedule(probe("first"), 0.01f);
        kind.schedule(probe("second"), 0.01f);
        h.frames(1);
        std::string n = kind.note;
        EXPECT_EQ(journal, (std::vector<std::string>{"first." + n, "second." + n, "late." + n}));
    }
}

TEST_F(TimelineTest, ACallScheduledByADelayedCallComesDueInTheNextFrameEvenWithANegativeDelay) {
    load({"a"});
    ASSERT_TRUE(probe("a").invoke("PingSoon", 0));
    h.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.asks"}));
    EXPECT_EQ(h.scene().pendingCalls(), 1u);
    h.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.asks", "a.ping"}));
}

TEST_F(TimelineTest, ACallWhoseTargetAnEarlierCallOfTheSameFrameDestroyedDoesNotRun) {
    load({"killer", "victim"});
    probe("killer").peer = &probe("victim");
    ASSERT_TRUE(probe("killer").invoke("DestroyPeer", 0.2f));
    ASSERT_TRUE(probe("victim").invoke("Ping", 0.2f));
    h.seconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"killer.destroys", "victim.disable"}));
}

TEST_F(TimelineTest, DestroyingAnObjectDropsTheCallsAndStopsTheSequencesOfEverythingUnderIt) {
    load({"parent", "child"});
    GameObject& parent = *h.scene().find("/parent");
    h.scene().find("/child")->setParent(&parent);
    auto& child = *h.scene().find("/parent/child")->getComponent<TimedProbe>();
    ASSERT_TRUE(child.invoke("Ping", 1.0f));
    child.startSequence(child.Nap(1.0f));
    ASSERT_TRUE(parent.getComponent<TimedProbe>()->invoke("Ping", 1.0f));

    h.scene().destroy(parent);
    h.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.disable", "child.disable"}));
    EXPECT_EQ(h.scene().pendingCalls(), 0u);
    EXPECT_EQ(h.scene().runningSequences(), 0u);
    h.seconds(2);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TimelineTest, AHiddenObjectIsStillDestroyedWhenItsTimeComes) {
    load({"a"});
    GameObject& a = *h.scene().find("/a");
    h.scene().destroy(a, 0.5f);
    a.setActive(false);
    h.seconds(0.6f);
    EXPECT_TRUE(a.destroyed());
    EXPECT_EQ(h.scene().find("/a"), nullptr);
}

} // namespace
} // namespace wm
