#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "../GameHarness.h"
#include "../menus/MenuScenes.h"
#include "freeride/FreeRideMode.h"
#include "gameplay/DestroyScript.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/Mission.h"
#include "menus/CarSelectionScript.h"
#include "menus/MainMenuScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "presentation/FloatUp.h"
#include "presentation/StoredCounter.h"
#include "progress/Keys.h"
#include "quests/DailyQuestScript.h"

namespace wm {
namespace {

// A counter of the stored coins (or diamonds) with its "+N" template, over 250 of them,
// its label still showing what the scene file wrote.
struct Counter {
    explicit Counter(StoredAmount counts = StoredAmount::Coins)
        : key(counts == StoredAmount::Coins ? keys::Cash : keys::Diamond) {
        h.services.store->setInt(key, 250);
        h.scenes.add("Gameplay", [this, counts](Scene& s) {
            auto& panel = s.createObject("Cash");
            panel.addComponent<UiRect>();
            pulse = &panel.addComponent<StoredCounter>();
            pulse->counts = counts;
            amount = &s.createObject("Amount", &panel).addComponent<Label>();
            amount->text = "0";
            amount->fontSize = 30;
            gain = &s.createObject("Gain", &panel);
            gain->setActive(false);
            gain->addComponent<UiRect>();
            gain->addComponent<Label>();
            gain->addComponent<FloatUp>();
            gain->addComponent<DestroyScript>();
            pulse->Amount = amount;
            pulse->Gain = gain;
        });
        EXPECT_TRUE(h.engine.loadSceneNow("Gameplay"));
        h.frames(1);
    }
    void pay(int paid) {
        Store& store = *h.services.store;
        store.setInt(key, store.getInt(key) + paid);
        h.frames(1);
    }
    [[nodiscard]] GameObject* lastGain() {
        GameObject* last = nullptr;
        for (GameObject* child : gain->parent()->children())
            if (child != gain && !child->destroyed()) last = child;
        return last;
    }

    std::string_view key;
    test::GameHarness h;
    StoredCounter* pulse = nullptr;
    Label* amount = nullptr;
    GameObject* gain = nullptr;
};

// Whatever changes the stored amount, the counter shows it in that frame and swells; a
// gain also floats up what was paid.
TEST(StoredCounter, EveryChangeShowsAtOnceAndSwellsAGainFloatsUp) {
    for (StoredAmount counts : {StoredAmount::Coins, StoredAmount::Diamonds}) {
        SCOPED_TRACE(counts == StoredAmount::Coins ? "coins" : "diamonds");
        Counter c(counts);
        EXPECT_EQ(c.amount->text, "250") << "what is stored, from the first frame";
        EXPECT_EQ(c.h.scene().liveCopies(*c.gain), 0) << "the amount of the start is no gain";
        EXPECT_FLOAT_EQ(c.amount->fontSize, 30);

        c.pay(100);
        EXPECT_EQ(c.amount->text, "350");
        ASSERT_EQ(c.h.scene().liveCopies(*c.gain), 1);
        GameObject* shown = c.lastGain();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(isShown(shown));
        EXPECT_EQ(shown->getComponent<Label>()->text, "+100");
        c.h.seconds(0.2f);
        EXPECT_GT(c.amount->fontSize, 30) << "swelling";
        EXPECT_LT(shown->getComponent<UiRect>()->position.y, 0) << "floating up";
        c.h.seconds(0.3f);
        EXPECT_FLOAT_EQ(c.amount->fontSize, 30) << "settled again";

        c.pay(-60); // spent: it swells, nothing floats up
        EXPECT_EQ(c.amount->text, "290");
        c.h.seconds(0.2f);
        EXPECT_GT(c.amount->fontSize, 30);
        c.h.seconds(1.0f);
        EXPECT_EQ(c.h.scene().liveCopies(*c.gain), 0) << "the copy removed itself";
        EXPECT_FLOAT_EQ(c.amount->fontSize, 30);
    }
}

// A label written with another number (a rule that updates only some labels) shows the
// stored amount again in the next frame.
// One that shows the amount as the rules wrote it (" 250") keeps their text.
TEST(StoredCounter, AStaleLabelShowsTheStoredAmountAgain) {
    Counter c;
    c.amount->text = "90";
    c.h.frames(1);
    EXPECT_EQ(c.amount->text, "250");
    EXPECT_FLOAT_EQ(c.amount->fontSize, 30) << "nothing changed: no swell";
    c.amount->text = " 250";
    c.h.frames(1);
    EXPECT_EQ(c.amount->text, " 250");
}

// The completion reward is paid as the game clock stops: the swell and the fade count
// real time and still run.
TEST(StoredCounter, AnimatesOnAFrozenGame) {
    Counter c;
    c.h.engine.clock().setTimeScale(0);
    c.pay(1000);
    GameObject* shown = c.lastGain();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getComponent<Label>()->text, "+1000");
    c.h.seconds(0.2f);
    EXPECT_GT(c.amount->fontSize, 30);
    c.h.seconds(1.0f);
    EXPECT_FLOAT_EQ(c.amount->fontSize, 30);
    EXPECT_FLOAT_EQ(shown->getComponent<Label>()->color.a, 0) << "faded out";
}

// The real screens: whatever earns or spends coins or diamonds, every counter on the
// screen shows the new amount in that frame and swells (a quest collected during a
// level, whose rules write no label, among them).
TEST(StoredCounter, EveryCounterOfTheGameShowsWhatWasEarnedOrSpentAtOnce) {
    struct Case {
        const char* what;
        const char* scene;
        std::function<void(test::MenuScenes&)> act;
        std::vector<const char*> counters;
        std::string_view key;
    };
    // The quest panel of the menu, or the tracker of a level, collects the first task.
    auto collectQuest = [](test::MenuScenes& s) {
        if (GameObject* panel = s.scene().find("/Canvas/DailyQuests")) panel->setActive(true);
        s.frames(1);
        s.one<DailyQuestScript>().GetReward(1);
    };
    const Case cases[] = {
        {"an upgrade",
         "MainMenu",
         [](test::MenuScenes& s) { s.one<MainMenuScript>().HealthAttributeBtnClicked(); },
         {"/Canvas/TopBar/Coins/Amount"},
         keys::Cash},
        {"a quest's coins in the menu", "MainMenu", collectQuest, {"/Canvas/TopBar/Coins/Amount"}, keys::Cash},
        {"a quest's diamonds in the menu", "MainMenu", collectQuest, {"/Canvas/TopBar/Diamonds/Amount"}, keys::Diamond},
        {"the shop's video",
         "MainMenu",
         [](test::MenuScenes& s) { s.one<CarSelectionScript>().CompleteMethod(true); },
         {"/Canvas/TopBar/Coins/Amount"},
         keys::Cash},
        {"a quest collected in a level", "Gameplay", collectQuest, {"/Canvas/HUD/Cash/Amount"}, keys::Cash},
        {"a level completed",
         "Gameplay",
         [](test::MenuScenes& s) { s.scene().findOne<Mission>()->GameComplete(); },
         {"/Canvas/HUD/Cash/Amount"},
         keys::Cash},
        {"the complete dialog's video",
         "Gameplay",
         [](test::MenuScenes& s) {
             s.scene().findOne<Mission>()->GameComplete();
             s.frames(30);
             s.one<GameplayHandlerScript>().CompleteDouble(true);
         },
         {"/Canvas/HUD/Cash/Amount", "/Canvas/CompleteDialog/Panel/Coins/Amount"},
         keys::Cash},
        {"a horse bought in the free ride",
         "Horse Scene",
         [](test::MenuScenes& s) {
             s.one<FreeRideMode>().PurchaseOffered(2);
             s.one<FreeRideMode>().YesButtonClickedBuyDialog();
         },
         {"/Canvas/HUD/Cash/Amount"},
         keys::Cash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::MenuScenes s;
        s.store().setInt(keys::Tutorial, 1);
        s.store().setInt(keys::ProfileAsked, 1);
        s.store().setInt(keys::Cash, 5000);
        s.store().setText(keys::LastChestOpen, std::to_string(test::MenuScenes::kClockTicks));
        s.store().setInt(keys::taskCompletedKey(1), 1);
        s.store().setInt(keys::CompleteQuestNo, 1);
        s.store().setFloat(keys::TotalCompleteQuest, 1);
        s.load(c.scene);
        s.frames(2);
        std::vector<float> sizes;
        for (const char* counter : c.counters) sizes.push_back(s.find(counter).getComponent<Label>()->fontSize);
        int before = s.store().getInt(c.key);
        c.act(s);
        s.frames(1);
        int after = s.store().getInt(c.key);
        ASSERT_NE(after, before) << "the case changes the amount";
        s.seconds(0.15f);
        for (std::size_t i = 0; i < c.counters.size(); ++i) {
            const Label& label = *s.find(c.counters[i]).getComponent<Label>();
            EXPECT_EQ(label.text, std::to_string(after)) << c.counters[i];
            EXPECT_GT(label.fontSize, sizes[i]) << c.counters[i] << " swells";
        }
    }
}

} // namespace
} // namespace wm
