#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "platform/core/Registry.h"
#include "platform/core/Sequence.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TouchZone.h"
#include "platform/ui/UiRect.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Collider.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {
namespace {

std::vector<std::string> journal;

// Writes every hook it receives into the journal, tagged with its `label`; destroys
// `victim` at its first drag, as a stick removes a sibling while it is dragged.
class DestroyProbe : public Component {
public:
    static constexpr const char* TypeName = "TestDestroyProbe";
    std::string label;
    DestroyProbe* victim = nullptr;

    // Called once, when the object is first shown.
    void awake() override { note("awake"); }
    // Called each time it becomes shown and enabled.
    void onEnable() override { note("enable"); }
    // Called every frame while shown and enabled.
    void update() override { note("update"); }
    // Called each time it stops being shown or enabled.
    void onDisable() override { note("disable"); }
    // Called when a collider of this object meets a trigger volume, or one enters ours.
    void onTriggerEnter(Collider&) override { note("trigger"); }
    // Called when a pointer is pressed on this object.
    void onPointerDown(const PointerEvent&) override { note("down"); }
    // Called for every movement of a pointer pressed on this object.
    void onPointerDrag(const PointerEvent&) override {
        note("drag");
        if (victim) scene().destroy(*victim);
    }
    // Called when the pointer pressed on this object is released.
    void onPointerUp(const PointerEvent&) override { note("up"); }

    void Ping() { note("ping"); }
    Sequence Steps() {
        co_await Wait(1.0f);
        note("step");
    }

    static void reflect(Reflect<DestroyProbe>& r) {
        WM_FIELD(r, label);
        WM_OPERATION(r, Ping);
        WM_OPERATION(r, Steps);
    }

private:
    void note(const std::string& what) { journal.push_back(label + "." + what); }
};

class ComponentDestroyTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        h.engine.registry().add<DestroyProbe>();
    }

    static DestroyProbe& probe(GameObject& o, std::string label) {
        auto& p = o.addComponent<DestroyProbe>();
        p.label = std::move(label);
        return p;
    }
    // A touch zone over the whole canvas.
    static GameObject& zone(Scene& s) {
        auto& o = s.createObject("Zone");
        o.addComponent<UiRect>().anchor = Anchor::Stretch;
        o.getComponent<UiRect>()->size = {0, 0};
        o.addComponent<TouchZone>();
        return o;
    }
    void load(CodeSceneSource::Builder build) {
        h.scenes.add("Main", std::move(build));
        ASSERT_TRUE(h.engine.loadSceneNow("Main"));
        h.frames(1);
        journal.clear();
    }

    test::EngineHarness h;
};

TEST_F(ComponentDestroyTest, AShownComponentIsDisabledOnceThenSkippedEverywhereButStaysReadable) {
    DestroyProbe* gone = nullptr;
    DestroyProbe* kept = nullptr;
    load([&](Scene& s) {
        gone = &probe(s.createObject("A"), "gone");
        kept = &probe(s.createObject("B"), "kept");
    });
    ASSERT_TRUE(gone->invoke("Ping", 0.5f));
    gone->startSequence(gone->Steps());
    bool called = false;
    auto callback = gone->guarded([&](bool) { called = true; });

    h.scene().destroy(*gone);
    EXPECT_EQ(journal, std::vector<std::string>{"gone.disable"});
    EXPECT_TRUE(gone->destroyed());
    EXPECT_FALSE(gone->enabled());
    EXPECT_EQ(gone->label, "gone"); // still allocated
    EXPECT_EQ(gone->gameObject().getComponent<DestroyProbe>(), nullptr);
    EXPECT_EQ(h.scene().findAll<DestroyProbe>(), std::vector<DestroyProbe*>{kept});
    EXPECT_EQ(h.scene().findOne<DestroyProbe>(), kept);
    EXPECT_EQ(h.scene().pendingCalls(), 0u);
    EXPECT_EQ(h.scene().runningSequences(), 0u);

    journal.clear();
    callback(true);
    gone->setEnabled(true);
    gone->gameObject().setActive(false);
    gone->gameObject().setActive(true);
    h.scene().destroy(*gone); // a second time changes nothing
    h.seconds(1.5f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(gone->enabled());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.update"), std::ssize(journal));
}

TEST_F(ComponentDestroyTest, AComponentDestroyedWhileHiddenNeverWakesAndItsCopiesStayDestroyed) {
    GameObject* hidden = nullptr;
    DestroyProbe* gone = nullptr;
    load([&](Scene& s) {
        hidden = &s.createObject("Hidden");
        gone = &probe(*hidden, "gone");
        probe(*hidden, "kept");
        hidden->setActive(false);
    });
    h.scene().destroy(*gone);
    EXPECT_TRUE(journal.empty()); // it never was enabled, so it is not disabled either

    GameObject& copy = h.scene().instantiate(*hidden);
    hidden->setActive(true);
    copy.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept.awake", "kept.enable", "kept.awake", "kept.enable"}));
    ASSERT_EQ(copy.components().size(), 2u);
    EXPECT_TRUE(copy.components()[0]->destroyed());
    EXPECT_EQ(copy.getComponent<DestroyProbe>()->label, "kept");
}

TEST_F(ComponentDestroyTest, PointerEventsAndTriggerContactsSkipADestroyedComponent) {
    DestroyProbe* first = nullptr;
    DestroyProbe* dragger = nullptr;
    DestroyProbe* after = nullptr;
    load([&](Scene& s) {
        GameObject& z = zone(s);
        first = &probe(z, "first");
        dragger = &probe(z, "dragger");
        after = &probe(z, "after");
        dragger->victim = first;
    });
    PointerRouter& pointer = h.engine.pointer();
    pointer.press({100, 600});
    pointer.move({120, 600});
    pointer.dispatch(h.scene());
    // The dragger removes the component before it, then the one after it, in one event each.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.down", "dragger.down", "after.down", "first.drag",
                                                 "dragger.drag", "first.disable", "after.drag"}));
    dragger->victim = after;
    journal.clear();
    pointer.move({140, 600});
    pointer.release({140, 600});
    pointer.dispatch(h.scene());
    EXPECT_EQ(journal, (std::vector<std::string>{"dragger.drag", "after.disable", "dragger.up"}));

    // A destroyed touch zone no longer takes the pointer.
    GameObject& z = dragger->gameObject();
    h.scene().destroy(*z.getComponent<TouchZone>());
    EXPECT_EQ(pointer.uiHit(h.scene(), {100, 600}), nullptr);

    // Trigger contacts.
    auto& volume = h.scene().createObject("Volume").addComponent<BoxCollider>();
    volume.isTrigger = true;
    auto& body = z.addComponent<BoxCollider>();
    journal.clear();
    PhysicsWorld::deliverTriggerEnter(body, volume);
    EXPECT_EQ(journal, std::vector<std::string>{"dragger.trigger"});
}

} // namespace
} // namespace wm
