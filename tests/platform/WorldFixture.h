#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Collider.h"
#include "platform/world/SphereCollider.h"

namespace wm::test {

// Trigger contacts as "Receiver<-Other" lines and presses as "pressed Receiver", in the
// order they arrived.
inline std::vector<std::string> eventJournal;

// Writes every trigger contact and pointer press of its object into the journal; hides
// `hideOnContact` when it gets a contact, as game code hides volumes it has used.
class EventRecorder : public Component {
public:
    static constexpr const char* TypeName = "TestEventRecorder";
    GameObject* hideOnContact = nullptr;

    // Called when a collider of this object meets a trigger volume, or one enters ours.
    void onTriggerEnter(Collider& other) override {
        eventJournal.push_back(gameObject().name() + "<-" + other.gameObject().name());
        hide(hideOnContact);
    }
    // Called when a pointer is pressed on this object.
    void onPointerDown(const PointerEvent&) override { eventJournal.push_back("pressed " + gameObject().name()); }
    static void reflect(Reflect<EventRecorder>& r) { WM_FIELD(r, hideOnContact); }
};

// A running scene that each test fills with objects. Components added to a shown object
// of the running scene wake at once, so set fields that awake reads before adding the
// next component, or build in `load`.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        h.engine.registry().add<EventRecorder>();
        eventJournal.clear();
    }

    // Builds a scene with `build` and begins it, as a loaded scene begins.
    Scene& load(CodeSceneSource::Builder build = [](Scene&) {}) {
        std::string name = "World" + std::to_string(++loads_);
        h.scenes.add(name, std::move(build));
        EXPECT_TRUE(h.engine.loadSceneNow(name));
        return h.scene();
    }

    static GameObject& make(Scene& scene, std::string name, Vec3 position = {}, GameObject* parent = nullptr) {
        GameObject& o = scene.createObject(std::move(name), parent);
        o.setPosition(position);
        return o;
    }
    template <class T> static T& add(GameObject& object) { return object.addComponent<T>(); }

    static BoxCollider& box(GameObject& object, Vec3 size = Vec3::one(), bool trigger = false) {
        auto& c = add<BoxCollider>(object);
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    static SphereCollider& sphere(GameObject& object, float radius = 0.5f, bool trigger = false) {
        auto& c = add<SphereCollider>(object);
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    static EventRecorder& recorder(GameObject& object) { return add<EventRecorder>(object); }

    // Runs one frame of `dt` seconds.
    void frame(float dt = 1.0f / 60) { h.engine.step(dt); }

    [[nodiscard]] bool logged(const std::string& line) const { return h.services.log.contains(line); }

    EngineHarness h;

private:
    int loads_ = 0;
};

// Position within `tolerance` of the expected one.
inline ::testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f) {
    if (distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not within " << tolerance << " of (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

} // namespace wm::test
