// The world's physics step must fit easily in a frame: a meadow of about 200 colliders
// (trigger volumes, fences, walking animals, falling crates), the ray tests that
// pointer presses and horse picking make every frame, and a character's step with and
// without stopping at the solid colliders. Trigger contacts must cost the same whatever
// the layout: many moving volumes spread over a plane, or strung along a line in x or in z;
// and a large world that stands still should cost little more than the few that move in it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "GameComponents.h"
#include "TimedFrame.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/scripted/CodeSceneSource.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/CapsuleCollider.h"
#include "platform/world/Ground.h"
#include "platform/world/InputAxes.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/NavAgent.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/RigidBody.h"

namespace {

using namespace wm;

constexpr float kFrame = 1.0f / 60;

// 120 trigger volumes and 40 fence boxes on a 100 x 100 meadow, 30 animals walking
// across it and 10 crates dropping onto it: 200 colliders.
void buildMeadow(Scene& s) {
    s.createObject("Ground").addComponent<Ground>().size = {200, 0, 200};
    auto grid = [](int i, int columns) { return Vec3{(i % columns) * 8.0f - 48, 0, (i / columns) * 8.0f - 48}; };
    for (int i = 0; i < 120; ++i) {
        auto& volume = s.createObject("Volume" + std::to_string(i));
        volume.setPosition(grid(i, 12));
        auto& box = volume.addComponent<BoxCollider>();
        box.size = {3, 2, 3};
        box.isTrigger = true;
    }
    for (int i = 0; i < 40; ++i) {
        auto& fence = s.createObject("Fence" + std::to_string(i));
        fence.setPosition(grid(i, 8) + Vec3{4, 0.5f, 4});
        fence.addComponent<BoxCollider>().size = {4, 1, 0.3f};
    }
    for (int i = 0; i < 30; ++i) {
        auto& animal = s.createObject("Animal" + std::to_string(i));
        animal.setPosition({i * 3.0f - 45, 0, -50});
        animal.addComponent<CapsuleCollider>();
        auto& agent = animal.addComponent<NavAgent>();
        agent.speed = 4;
        agent.setDestination({i * 3.0f - 45, 0, 50});
    }
    for (int i = 0; i < 10; ++i) {
        auto& crate = s.createObject("Crate" + std::to_string(i));
        crate.setPosition({i * 9.0f - 45, 20, 1});
        crate.addComponent<BoxCollider>();
        crate.addComponent<RigidBody>().isKinematic = false;
    }
}

struct Meadow {
    Meadow()
        : services(std::make_unique<MemoryStore>()),
          engine(services.services(), scenes, registryOf(registerGameComponents)) {
        scenes.add("Meadow", buildMeadow);
        engine.loadSceneNow("Meadow");
    }
    CodeSceneSource scenes;
    ScriptedServices services;
    Engine engine;
};

void BM_PhysicsStepOf200Colliders(benchmark::State& state) {
    Meadow meadow;
    Scene& scene = *meadow.engine.scene();
    for (auto _ : state) scene.physicsStep(kFrame);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_PhysicsStepOf200Colliders);

void BM_RayTestAcross200Colliders(benchmark::State& state) {
    Meadow meadow;
    const PhysicsWorld& physics = PhysicsWorld::of(*meadow.engine.scene());
    for (auto _ : state) benchmark::DoNotOptimize(physics.raycast({-60, 1, -48}, Vec3::right()));
}
BENCHMARK(BM_RayTestAcross200Colliders);

// One step of a walking character's controller in the meadow. Its capsule is a trigger
// volume (so nothing stops it: the step without the solid resolution), solid out in the
// open (it looks for solids near it and finds none), or solid and walking slantwise into
// a fence (it slides along it).
enum class Walk { WithoutSolids, SolidInTheOpen, SolidAlongAFence };

void BM_LocomotionStepAmong200Colliders(benchmark::State& state) {
    auto walk = static_cast<Walk>(state.range(0));
    Meadow meadow;
    Scene& scene = *meadow.engine.scene();
    scene.createObject("Camera").addComponent<Camera>(); // looking along +z
    GameObject& walker = scene.createObject("Walker");
    auto& capsule = walker.addComponent<CapsuleCollider>();
    capsule.center = {0, 0.85f, 0};
    capsule.radius = 0.3f;
    capsule.height = 1.7f;
    capsule.isTrigger = walk == Walk::WithoutSolids;
    auto& controller = walker.addComponent<LocomotionController>();
    controller.speedIndex = 5;
    walker.addComponent<InputListener>();
    // Fence0 stands across z = -44 from x = -46 to -42; the open start lies between rows.
    Vec3 start = walk == Walk::SolidAlongAFence ? Vec3{-45, 0, -44.5f} : Vec3{-40, 0, -40};
    InputAxes::of(scene).setEngineAxis("Vertical", 1);
    InputAxes::of(scene).setEngineAxis("Horizontal", walk == Walk::SolidAlongAFence ? 1.0f : 0.0f);
    Quat facing = Quat::axisAngle(Vec3::up(), walk == Walk::SolidAlongAFence ? 45.0f : 0.0f);
    for (auto _ : state) {
        walker.setPosition(start);
        walker.setRotation(facing);
        controller.physicsUpdate(kFrame);
    }
    if (walk == Walk::SolidAlongAFence && walker.position().z > -44.4f) // 0.3 in front of the fence
        state.SkipWithError("the walker did not stay in front of the fence");
}
BENCHMARK(BM_LocomotionStepAmong200Colliders)
    ->ArgName("walk")
    ->Arg(static_cast<int>(Walk::WithoutSolids))
    ->Arg(static_cast<int>(Walk::SolidInTheOpen))
    ->Arg(static_cast<int>(Walk::SolidAlongAFence));

// Swings its object to and fro around where it started, so that neighbours touch and part.
class Swinger : public Component {
public:
    static constexpr const char* TypeName = "BenchSwinger";
    // Called once before the first update: remembers where the object started.
    void start() override { home_ = gameObject().position(); }
    // Called every frame while shown and enabled: the next point of the swing.
    void update() override {
        phase += 0.05f;
        gameObject().setPosition(home_ + Vec3{std::sin(phase), 0, std::cos(phase)} * 0.6f);
    }
    float phase = 0;

private:
    Vec3 home_;
};

enum Layout { Plane, LineX, LineZ };

// `count` unit trigger boxes two units apart: a square, or a line along x or z.
void BM_MovingTriggers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto layout = static_cast<Layout>(state.range(1));
    CodeSceneSource scenes;
    scenes.add("Triggers", [count, layout](Scene& s) {
        const int side = static_cast<int>(std::sqrt(static_cast<float>(count)));
        for (int i = 0; i < count; ++i) {
            Vec3 at = layout == Plane   ? Vec3{(i % side) * 2.0f, 0, (i / side) * 2.0f}
                      : layout == LineX ? Vec3{i * 2.0f, 0, 0}
                                        : Vec3{0, 0, i * 2.0f};
            auto& volume = s.createObject("Volume" + std::to_string(i));
            volume.setPosition(at);
            volume.addComponent<BoxCollider>().isTrigger = true;
            volume.addComponent<Swinger>().phase = static_cast<float>(i % 7);
        }
    });
    ScriptedServices services(std::make_unique<MemoryStore>());
    Engine engine(services.services(), scenes, registryOf([](ComponentRegistry& registry) {
                      registerGameComponents(registry);
                      registry.add<Swinger>();
                  }));
    if (!engine.loadSceneNow("Triggers")) state.SkipWithError("scene did not load");
    bench::warmUp(engine, kFrame);
    for (auto _ : state) bench::timedFrame(engine, kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MovingTriggers)
    ->ArgNames({"triggers", "layout"})
    ->Args({10000, Plane})
    ->Args({10000, LineX})
    ->Args({10000, LineZ})
    ->Unit(benchmark::kMicrosecond);

// A large world standing still round a few that move, as a level's scenery, coins and
// gates round the horse and the animals: `count` unit boxes two units apart on a square,
// every other one a trigger volume, and 10 solid bodies swinging among them.
void BM_StaticCollidersAndTenMoving(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    CodeSceneSource scenes;
    scenes.add("Field", [count](Scene& s) {
        const int side = static_cast<int>(std::sqrt(static_cast<float>(count)));
        for (int i = 0; i < count; ++i) {
            auto& still = s.createObject("Still" + std::to_string(i));
            still.setPosition({(i % side) * 2.0f, 0, (i / side) * 2.0f});
            still.addComponent<BoxCollider>().isTrigger = i % 2 == 0;
        }
        for (int i = 0; i < 10; ++i) {
            auto& body = s.createObject("Body" + std::to_string(i));
            body.setPosition({i * 9.0f + 5, 0, i * 9.0f + 5});
            body.addComponent<CapsuleCollider>();
            body.addComponent<Swinger>().phase = static_cast<float>(i);
        }
    });
    ScriptedServices services(std::make_unique<MemoryStore>());
    Engine engine(services.services(), scenes, registryOf([](ComponentRegistry& registry) {
                      registerGameComponents(registry);
                      registry.add<Swinger>();
                  }));
    if (!engine.loadSceneNow("Field")) state.SkipWithError("scene did not load");
    bench::warmUp(engine, kFrame);
    for (auto _ : state) bench::timedFrame(engine, kFrame);
    state.SetItemsProcessed(state.iterations() * (count + 10));
}
BENCHMARK(BM_StaticCollidersAndTenMoving)->ArgName("still")->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
