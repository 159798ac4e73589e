#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameComponents.h"
#include "gameplay/GameplayHandlerScript.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Store.h"
#include "platform/engine/Engine.h"
#include "platform/scripted/CodeSceneSource.h"
#include "platform/scripted/ScriptedServices.h"
#include "platform/world/Animator.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/NavAgent.h"
#include "progress/Keys.h"
#include "wildlife/EnemyScript.h"

namespace wm {
namespace {

using Kind = EnemyScript::AnimalType;

// Stands in for the daily quests, which are reached by their class name: counts the
// times they are asked to count the kills again.
class QuestPanel : public Component {
public:
    static constexpr const char* TypeName = "DailyQuestScript";
    static inline int recounts = 0;
    void UpdateTaskWithKills() { ++recounts; }
    static void reflect(Reflect<QuestPanel>& r) { WM_OPERATION(r, UpdateTaskWithKills); }
};

// A quest class of that name that lacks the operation.
class ShortQuestPanel : public Component {
public:
    static constexpr const char* TypeName = "DailyQuestScript";
};

// A mission scene with one animal of each kind and, when asked, a daily quest panel.
class Hunt {
public:
    explicit Hunt(const ComponentSet& quests, bool withPanel)
        : engine_(services_.services(), scenes_, registryOf([&quests](ComponentRegistry& registry) {
                      // The stand-in first: a class registered under a name already taken is
                      // left out, so the game's own daily quests stay out of this scene.
                      if (quests) quests(registry);
                      registerGameComponents(registry);
                  })) {
        scenes_.add("Gameplay", [this, withPanel](Scene& s) { build(s, withPanel); });
        if (!engine_.loadSceneNow("Gameplay")) throw std::runtime_error(engine_.lastLoadError());
        engine_.step(1.0f / 60);
    }

    // Hits the animal until it dies; the number of hits it took.
    int huntDown(Kind kind) {
        EnemyScript& animal = *animals_[static_cast<std::size_t>(kind)];
        int hits = 0;
        while (animal.health > 0 && hits < 10) {
            animal.damagecall();
            ++hits;
        }
        return hits;
    }
    [[nodiscard]] Store& store() { return *services_.store; }
    [[nodiscard]] bool logged(std::string_view line) const { return services_.log.contains(std::string(line)); }

private:
    void build(Scene& s, bool withPanel) {
        auto& controller = s.createObject("Controller").addComponent<GameplayHandlerScript>();
        controller.Player = &s.createObject("Horse");
        controller.Player->setPosition({0, 0, -100});
        if (withPanel) {
            const ComponentType& quests = *engine_.registry().find("DailyQuestScript");
            s.createObject("DailyQuest").addComponent(quests.create(), quests);
        }
        for (int k = 0; k <= static_cast<int>(Kind::Pig); ++k) {
            auto& herd = s.createObject("Herd" + std::to_string(k));
            auto& animal = s.createObject("Animal", &herd);
            s.createObject("P1", &s.createObject("Points", &herd));
            animal.addComponent<NavAgent>();
            auto& animator = animal.addComponent<Animator>();
            animator.parameters = {"Moving", "Fighting", "Dead", "Attack"};
            animal.addComponent<BoxCollider>().isTrigger = true;
            auto& script = animal.addComponent<EnemyScript>();
            script.AnimalTyp = static_cast<Kind>(k);
            animals_.push_back(&script);
        }
    }

    CodeSceneSource scenes_;
    ScriptedServices services_{std::make_unique<MemoryStore>()};
    Engine engine_;
    std::vector<EnemyScript*> animals_;
};

void addQuestPanel(ComponentRegistry& registry) { registry.add<QuestPanel>(); }

// The kill of a rabbit, fox, deer, ibex or pig counts in its kind's counter and has the
// daily quests count again; a sheep or moose has no counter, and neither they nor a bear
// are counted by the quests.
TEST(EnemyScript, EachKindsKillRaisesItsCounterAndRefreshesTheQuestsThatCountIt) {
    struct Row {
        Kind kind;
        int hits;
        std::string_view counter; // empty: none
        int recounts;
    };
    const Row rows[] = {
        {Kind::Rabbit, 1, keys::RabbitsKilled, 1},
        {Kind::Fox, 2, keys::FoxKilled, 1},
        {Kind::Deer, 2, keys::DeerKilled, 1},
        {Kind::Ibex, 2, keys::IbexKilled, 1},
        {Kind::Sheep, 2, {}, 0},
        {Kind::Bear, 5, keys::BearKilled, 0},
        {Kind::Moose, 2, {}, 0},
        {Kind::Pig, 2, keys::PigsKilled, 1},
    };
    const std::string_view counters[] = {keys::RabbitsKilled, keys::FoxKilled,  keys::DeerKilled,
                                         keys::IbexKilled,    keys::PigsKilled, keys::BearKilled};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        QuestPanel::recounts = 0;
        Hunt hunt(addQuestPanel, true);
        EXPECT_EQ(hunt.huntDown(row.kind), row.hits);
        EXPECT_EQ(QuestPanel::recounts, row.recounts);
        EXPECT_EQ(hunt.store().getInt(keys::HuntedAnimals, -1), 1);
        EXPECT_EQ(hunt.store().getInt(keys::AnimalsKilled, -1), 1);
        for (std::string_view counter : counters)
            EXPECT_EQ(hunt.store().getInt(counter, 0), counter == row.counter ? 1 : 0) << counter;
    }
}

TEST(EnemyScript, WithoutAQuestPanelTheKillIsCountedAllTheSame) {
    QuestPanel::recounts = 0;
    Hunt hunt(addQuestPanel, false);
    hunt.huntDown(Kind::Fox);
    EXPECT_EQ(QuestPanel::recounts, 0);
    EXPECT_EQ(hunt.store().getInt(keys::FoxKilled, 0), 1);

    Hunt withoutQuests({}, false);
    withoutQuests.huntDown(Kind::Rabbit);
    EXPECT_EQ(withoutQuests.store().getInt(keys::RabbitsKilled, 0), 1);
}

TEST(EnemyScript, AQuestPanelWithoutTheRecountIsReportedNotCalled) {
    Hunt hunt([](ComponentRegistry& registry) { registry.add<ShortQuestPanel>(); }, true);
    hunt.huntDown(Kind::Pig);
    EXPECT_TRUE(hunt.logged("DailyQuestScript has no operation 'UpdateTaskWithKills'"));
    EXPECT_EQ(hunt.store().getInt(keys::PigsKilled, 0), 1);
}

} // namespace
} // namespace wm
