#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "platform/core/Registry.h"

namespace wm {
namespace {

// The hooks of the frame as "hook:label", in the order they ran.
std::vector<std::string> hooks;

// Components of these classes take part in different phases of the frame; Tracked is
// looked up as a class, and so are its kinds.
class Tracked : public Component {
public:
    static constexpr const char* TypeName = "TestTracked";
    std::string label;

protected:
    void note(const char* hook) const { hooks.push_back(std::string(hook) + ":" + label); }
};

class Updater : public Tracked {
public:
    static constexpr const char* TypeName = "TestUpdater";
    // Called every frame while shown and enabled, after the physics step.
    void update() override { note("update"); }
};

// Takes its update from Updater; a class between it and Component overrides the hook.
class InheritedUpdater : public Updater {
public:
    static constexpr const char* TypeName = "TestInheritedUpdater";
};

class LateOnly : public Tracked {
public:
    static constexpr const char* TypeName = "TestLateOnly";
    // Called every frame while shown and enabled, after delayed calls and sequences.
    void lateUpdate() override { note("late"); }
};

class Stepper : public Component {
public:
    static constexpr const char* TypeName = "TestStepper";
    std::string label;
    // Called at the physics step of every frame while shown and enabled.
    void physicsUpdate(float) override { hooks.push_back("physics:" + label); }
};

// Shows `target` in its first update, as a controller opens a panel.
class Opener : public Component {
public:
    static constexpr const char* TypeName = "TestOpener";
    GameObject* target = nullptr;
    // Called every frame while shown and enabled: shows the target once.
    void update() override {
        if (target) {
            target->setActive(true);
            target = nullptr;
        }
    }
};

class CoreLiveListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hooks.clear();
        auto& r = h.engine.registry();
        r.add<Tracked>();
        r.add<Updater>();
        r.add<InheritedUpdater>();
        r.add<LateOnly>();
        r.add<Stepper>();
        r.add<Opener>();
    }

    // What a search of the tree says: the shown, enabled components of class T in scene order.
    template <class T> std::vector<T*> searched() {
        std::vector<T*> out;
        for (T* c : h.scene().findAll<T>())
            if (c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }
    template <class T> std::vector<T*> listed() {
        auto view = h.scene().active<T>();
        return {view.begin(), view.end()};
    }
    // The hooks a frame must run: physics steps, updates and late updates of the live
    // components in scene order (the test's hooks change nothing).
    std::vector<std::string> expectedFrame() {
        std::vector<std::string> out;
        for (Stepper* s : searched<Stepper>()) out.push_back("physics:" + s->label);
        for (Updater* u : searched<Updater>()) out.push_back("update:" + u->label);
        for (LateOnly* l : searched<LateOnly>()) out.push_back("late:" + l->label);
        return out;
    }

    test::EngineHarness h;
};

TEST_F(CoreLiveListsTest, HooksInheritedFromABaseCountAsTheClassesOwn) {
    struct Case {
        const char* name;
        FramePhases phases;
        FramePhases expected;
    };
    const Case cases[] = {
        {"no hook", framePhasesOf<Tracked>(), {false, false, false, false}},
        {"update", framePhasesOf<Updater>(), {false, false, true, false}},
        {"update of a base", framePhasesOf<InheritedUpdater>(), {false, false, true, false}},
        {"late update", framePhasesOf<LateOnly>(), {false, false, false, true}},
        {"physics step", framePhasesOf<Stepper>(), {false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.phases.start, c.expected.start);
        EXPECT_EQ(c.phases.physicsUpdate, c.expected.physicsUpdate);
        EXPECT_EQ(c.phases.update, c.expected.update);
        EXPECT_EQ(c.phases.lateUpdate, c.expected.lateUpdate);
    }
}

// Random changes of every kind to a running scene; after each, the lists the scene keeps
// hold what a search of the tree finds, in the same order, and a frame runs the hooks of
// exactly the live components in scene order.
TEST_F(CoreLiveListsTest, ListsMatchASearchOfTheTreeThroughEveryKindOfChange) {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    int made = 0;
    auto addComponent = [&](GameObject& o, int kind) {
        std::string label = std::to_string(made++);
        Component* c = nullptr;
        switch (kind) {
        case 0: c = &o.addComponent<Tracked>(); break;
        case 1: c = &o.addComponent<Updater>(); break;
        case 2: c = &o.addComponent<InheritedUpdater>(); break;
        case 3: c = &o.addComponent<LateOnly>(); break;
        default: {
            auto& s = o.addComponent<Stepper>();
            s.label = label;
            components.push_back(&s);
            return;
        }
        }
        static_cast<Tracked*>(c)->label = label;
        components.push_back(c);
    };
    std::mt19937 random(7);
    auto pick = [&](auto& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
    };
    h.scenes.add("Main", [&](Scene& s) {
        for (int i = 0; i < 12; ++i) {
            GameObject* parent = objects.empty() || i % 3 == 0 ? nullptr : objects[static_cast<std::size_t>(i) / 2];
            objects.push_back(&s.createObject("O" + std::to_string(i), parent));
            addComponent(*objects.back(), i % 5);
        }
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    // Updaters are looked up from the start; LateOnly and Tracked only later on, so their
    // lists are first made from a scene already changed.
    EXPECT_EQ(listed<Updater>(), searched<Updater>());

    auto isUnder = [](const GameObject* o, const GameObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    };
    for (int step = 0; step < 400; ++step) {
        Scene& s = h.scene();
        GameObject* o = pick(objects);
        int what = std::uniform_int_distribution<int>(0, 8)(random);
        SCOPED_TRACE("step " + std::to_string(step) + ", change " + std::to_string(what));
        if (o->destroyed() && what != 0) continue;
        switch (what) {
        case 0: { // made, under a live object or at the root
            GameObject* parent = o->destroyed() ? nullptr : o;
            objects.push_back(&s.createObject("N" + std::to_string(step), parent));
            addComponent(*objects.back(), step % 5);
            break;
        }
        case 1: addComponent(*o, step % 5); break;
        case 2: o->setActive(!o->activeSelf()); break;
        case 3: {
            Component* c = pick(components);
            if (!c->destroyed()) c->setEnabled(!c->enabled());
            break;
        }
        case 4: {
            Component* c = pick(components);
            if (!c->gameObject().destroyed()) s.destroy(*c);
            break;
        }
        case 5: s.destroy(*o); break; // at this frame's destruction step
        case 6: {                     // moved under another object, which reorders the scene
            GameObject* parent = pick(objects);
            if (!parent->destroyed() && !isUnder(parent, o)) o->setParent(parent);
            else o->setParent(nullptr);
            break;
        }
        case 7: { // a copy, with its children: its components get labels of their own
            std::vector<GameObject*> copied{&s.instantiate(*o, o->parent())};
            for (std::size_t i = 0; i < copied.size(); ++i) {
                for (GameObject* child : copied[i]->children()) copied.push_back(child);
                for (auto& c : copied[i]->components()) {
                    components.push_back(c.get());
                    if (auto* t = dynamic_cast<Tracked*>(c.get())) t->label = std::to_string(made++);
                    if (auto* t = dynamic_cast<Stepper*>(c.get())) t->label = std::to_string(made++);
                }
            }
            objects.insert(objects.end(), copied.begin(), copied.end());
            break;
        }
        default: {
            hooks.clear();
            std::vector<std::string> expected = expectedFrame();
            h.frames(1);
            EXPECT_EQ(hooks, expected);
            break;
        }
        }
        EXPECT_EQ(listed<Updater>(), searched<Updater>());
        EXPECT_EQ(listed<Stepper>(), searched<Stepper>());
        if (step > 100) {
            EXPECT_EQ(listed<LateOnly>(), searched<LateOnly>());
            EXPECT_EQ(listed<Tracked>(), searched<Tracked>());
        }
    }
}

TEST_F(CoreLiveListsTest, AComponentShownByAnUpdateStartsOnTheNextFrameEvenWithOnlyALateUpdate) {
    GameObject* panel = nullptr;
    h.scenes.add("Main", [&](Scene& s) {
        panel = &s.createObject("Panel");
        panel->addComponent<LateOnly>().label = "panel";
        panel->setActive(false);
        s.createObject("Controller").addComponent<Opener>().target = panel;
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Main"));
    h.frames(1);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(hooks.empty()) << "shown after the frame's components were taken, so it has not started";
    h.frames(1);
    EXPECT_EQ(hooks, std::vector<std::string>{"late:panel"});
}

} // namespace
} // namespace wm
