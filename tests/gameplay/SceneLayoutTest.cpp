// The children the rules reach by position (gameplay/SceneLayout.h) stand where the rules
// reach them, in every level whose content a rule acts on, and in the characters: a file
// whose layout breaks a rule fails here, with the rule, the level and the child named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameAssets.h"
#include "gameplay/LevelRules.h"
#include "gameplay/MissionTags.h"
#include "gameplay/SceneLayout.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/world/Collider.h"
#include "story/PlayerScript.h"
#include "story/StoryTags.h"

namespace wm {
namespace {

using test::GameAssets;

// Walks `path` from `from`; empty when every child is where the path expects it, else
// what stands in its place.
std::string layoutFault(const GameObject* from, const std::vector<ChildSlot>& path) {
    // Each slot's index counts among the children of the object found for the slot before it. The
    // walk stops at the first mismatch, since anything below a wrong child would only give
    // misleading messages. An empty path returns no fault.
    for (ChildSlot slot : path) {
        const GameObject* child = childAt(from, slot);
        // Built before `from` moves down, so the message names the parent whose children are out
        // of order.
        std::string where = "child " + std::to_string(slot.index) + " of " + from->path();
        if (!child) return where + " is missing, where '" + std::string(slot.name) + "' should be";
        // An index alone would accept whatever stands there. If a new first child pushes the
        // expected one from index 2 to 3, a child still exists at 2, and only its name shows that
        // the rule would now reach the wrong object.
        if (child->name() != slot.name)
            return where + " is '" + child->name() + "', not '" + std::string(slot.name) + "'";
        from = child;
    }
    return {};
}

// Visits the object itself first, then its descendants depth first. The visitor has no way to end
// the walk early, so the searches below set a flag and let it run out.
void forEachObjectIn(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
    visit(object);
    for (const GameObject* child : object.children()) forEachObjectIn(*child, visit);
}

// A level holds a volume with this tag.
std::function<bool(int, const GameObject&)> hasVolume(const TagInfo& tag) {
    // The tag is held by reference, so it must outlive the returned function: pass one of the
    // lasting `tags` constants, not a temporary.
    return [&tag](int, const GameObject& level) {
        bool found = false;
        forEachObjectIn(level, [&](const GameObject& o) {
            // The tag alone is not enough: an object without a collider does not make the rule
            // apply.
            if (tagged(o.tag, tag) && o.getComponent<Collider>()) found = true;
        });
        return found;
    };
}

std::function<bool(int, const GameObject&)> picksUp(PickUps kind) {
    // Decided by the level's entry in the rules, not by its objects, so the level object goes
    // unused.
    return [kind](int level, const GameObject&) { return levelRules(level).pickUps == kind; };
}

// A button of the level calls this operation.
std::function<bool(int, const GameObject&)> binds(std::string_view operation) {
    // The view is copied but not its characters, which suits the string literals passed below.
    // Only the operation's name is compared, so a binding counts whatever class its target has.
    return [operation](int, const GameObject& level) {
        bool found = false;
        forEachObjectIn(level, [&](const GameObject& o) {
            if (const auto* button = o.getComponent<Button>())
                for (const Binding& b : button->onClick)
                    if (b.operation && b.operation->name == operation) found = true;
        });
        return found;
    };
}

// One row of the table below: `applies` picks the levels the rule concerns, `path` is the single
// descent checked in them, and `rule` is the wording a failure prints.
struct LevelSlots {
    const char* rule;
    std::vector<ChildSlot> path; // from the level object
    std::function<bool(int level, const GameObject& levelObject)> applies;
};

TEST(SceneLayout, EveryLevelHasTheChildrenItsRulesReachWhereTheyReachThem) {
    // A path is one line of descent, so a rule that reaches two children of the level itself takes
    // two rows. The care level's OK is such a case: joining Map and CareEnd in one path would look
    // for CareEnd inside Map. Several rows can apply to the same level, and their order does not
    // matter.
    const LevelSlots rules[] = {
        {"the objective's OK shows the course", {layout::Course}, [](int, const GameObject&) { return true; }},
        {"a \"Level1Cont\" band shows the next part", {layout::NextPart}, hasVolume(tags::RevealNext)},
        {"the trick ring's gate opens the trick view", {layout::TrickRing}, hasVolume(tags::TrickRing)},
        {"the brush shows the horse's spot", {layout::Course, layout::HorseSpot}, hasVolume(tags::Brush)},
        {"the horse with the brush opens the bathing view",
         {layout::Course, layout::BathingView},
         hasVolume(tags::BathingSpot)},
        {"a \"map\" volume reveals the map's piece",
         {layout::Map, layout::MapReveal, layout::MapRevealMore},
         hasVolume(tags::Map)},
        {"the tutorial's power step releases its pieces",
         {layout::Map, layout::Tutorial, layout::TutorialPieces},
         [](int level, const GameObject&) { return levelRules(level).tutorial; }},
        {"a load of wood shows the drop place", {layout::Map}, picksUp(PickUps::Wood)},
        {"a drop at the woodshed shows a stack", {layout::WoodStacks}, picksUp(PickUps::Wood)},
        {"the last drop ends on the full woodshed", {layout::WoodDone}, picksUp(PickUps::Wood)},
        {"the last apple gathered ends on the treat", {layout::Map, layout::Treat}, picksUp(PickUps::Collect)},
        {"the last apple eaten ends on the map's scene", {layout::Map}, picksUp(PickUps::Eat)},
        {"the care level's OK ends on its view", {layout::Map}, binds("okbtnclicked")},
        {"the care level's OK ends on its view", {layout::CareEnd}, binds("okbtnclicked")},
    };
    // Declared before the scene so that it is destroyed after it, as the scene is loaded against
    // this engine. No frame is stepped, so the children are checked as they were loaded, before
    // any script could move them.
    GameAssets game;
    std::string error;
    auto scene = game.loader.load("Gameplay", game.engine, error);
    ASSERT_NE(scene, nullptr) << error;
    int checked = 0;
    for (int number = 1; number <= kLevelCount; ++number) {
        const GameObject* level = scene->find("/Levels/Level" + std::to_string(number));
        ASSERT_NE(level, nullptr) << "level " << number;
        for (const LevelSlots& rule : rules) {
            // A level without the rule's content may lack these children, so it is passed over and
            // not counted.
            if (!rule.applies(number, *level)) continue;
            ++checked;
            // An expectation rather than an assertion, so one run lists the broken rules of all
            // levels.
            EXPECT_EQ(layoutFault(level, rule.path), "") << "level " << number << ": " << rule.rule;
        }
    }
    // The first row applies to every level and alone brings the count to exactly `kLevelCount`.
    // One more means that at least one rule depending on content matched; if those conditions all
    // stopped matching, the test would otherwise pass having checked little.
    EXPECT_GT(checked, kLevelCount) << "the rules reach into the levels";
}

TEST(SceneLayout, TheCharactersAndRivalsHaveTheChildrenTheRulesReach) {
    GameAssets game;
    std::string error;
    auto scene = game.loader.load("Gameplay", game.engine, error);
    ASSERT_NE(scene, nullptr) << error;
    // These paths start from a named object of the scene instead of a level, and no condition goes
    // with them: every row must hold.
    struct Reach {
        const char* rule;
        const char* object;
        std::vector<ChildSlot> path;
    } reaches[] = {
        {"the rider shows the horse's saddle", "/Horse", {layout::HorseSaddle}},
        {"the horse eats with the apple in its mouth", "/Horse", {layout::HorseMouthApple}},
        {"the riding camera follows the horse's target", "/Horse", {layout::HorseRideCamera}},
        {"play begins with the rider's helmet on", "/Rider", {layout::RiderBody, layout::RiderGear}},
        {"the rival rides for the finish", "/Opponent", {layout::OpponentRider}},
        {"the countdown's end shows the enemy rider", "/Levels/Level11/Enemy", {layout::EnemyRiderFigure}},
    };
    // The Horse rows each start again from the horse, as their slots are separate children of it,
    // while the helmet's row goes two deep, to RiderGear inside RiderBody.
    for (const Reach& reach : reaches) {
        const GameObject* object = scene->find(reach.object);
        // Has to stop the test, because `layoutFault` reads the path of the object it starts from.
        ASSERT_NE(object, nullptr) << reach.object;
        EXPECT_EQ(layoutFault(object, reach.path), "") << reach.rule;
    }
    // This horse is taken from the component's own reference and not by path, so the check follows
    // whichever object the scene file assigns there. Both pointers are asserted before the next
    // line uses them.
    const auto* care = scene->find("/GameController")->getComponent<PlayerScript>();
    ASSERT_TRUE(care && care->Horse) << "the care level gives the whistle its horse";
    EXPECT_EQ(layoutFault(care->Horse, {layout::CuddleView}), "") << "the whistle's horse comes";
}

} // namespace
} // namespace wm
