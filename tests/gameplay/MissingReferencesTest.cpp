#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameHarness.h"
#include "platform/core/Registry.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Collider.h"

namespace wm {
namespace {

Value sampleArgument(ValueKind kind) {
    switch (kind) {
    case ValueKind::Bool: return true;
    case ValueKind::Int: return 1;
    case ValueKind::Float: return 1.0f;
    default: return std::string("text");
    }
}

// A broken scene may leave every reference of a mission component empty: each component
// still wakes, starts, takes every trigger tag it knows and runs every operation by name,
// as buttons and delayed calls reach them, without a fault.
TEST(MissingReferences, EveryMissionComponentRunsWithNothingAssigned) {
    const std::vector<std::string> types{
        "GameplayHandlerScript", "PlayerHandlerScript", "checkpointscript", "CircleRaceScript",  "EndScript",
        "EnemyEndingScript",     "NewObjectiveTxt",     "CountdownScript",  "AgainActiveScript", "DisabledParticals",
        "DestroyScript",         "CutSceneManager",     "TextTyper"};
    const std::vector<std::string> tags{"Complete", "map",    "Checkpoint", "Fail",  "END",
                                        "CMP",      "Animal", "Enemy",      "Level1"};
    test::GameHarness h;
    std::vector<Component*> components;
    std::vector<Collider*> volumes;
    h.scenes.add("Gameplay", [&](Scene& s) {
        for (const auto& name : types) {
            const ComponentType* type = h.engine.registry().find(name);
            ASSERT_NE(type, nullptr) << name;
            components.push_back(&s.createObject(name).addComponent(type->create(), *type));
        }
        for (const auto& tag : tags) {
            auto& volume = s.createObject("Volume " + tag);
            volume.tag = tag;
            auto& box = volume.addComponent<BoxCollider>();
            box.isTrigger = true;
            volumes.push_back(&box);
        }
    });
    h.scenes.add("MainMenu", [](Scene& s) { s.createObject("Empty"); });
    ASSERT_TRUE(h.engine.loadSceneNow("Gameplay"));
    h.frames(1);

    // The operations that leave the scene come last, once everything else has run out.
    const std::vector<std::string> leaving{"RestartBtnClicked", "NextBtnClicked", "HomeBtnClicked"};
    auto isLeaving = [&](const std::string& name) { return std::ranges::find(leaving, name) != leaving.end(); };
    auto callAll = [&](bool leavingOnes) {
        for (Component* c : components) {
            SCOPED_TRACE(std::string(c->typeName()));
            if (!leavingOnes)
                for (Collider* volume : volumes) c->onTriggerEnter(*volume);
            for (const OperationInfo& op : c->type().allOperations()) {
                if (isLeaving(op.name) != leavingOnes) continue;
                SCOPED_TRACE(op.name);
                std::vector<Value> args;
                if (!op.arguments.empty()) args.push_back(sampleArgument(op.arguments.front().kind));
                op.call(*c, args);
            }
        }
    };
    callAll(false);
    h.engine.clock().setTimeScale(1);
    h.seconds(25); // every delayed call and sequence comes due
    EXPECT_TRUE(h.services.log.contains("objective text not assigned"));
    callAll(true);
    h.frames(1);
    EXPECT_EQ(h.scene().name(), "MainMenu");
}

} // namespace
} // namespace wm
