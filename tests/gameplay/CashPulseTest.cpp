/*
 * Drives the HUD's coin counter through the stored coin total: a test changes the store, lets
 * frames run, then reads the number's font size and the copies made from the hidden gain template.
 * One test does this with the game clock running, the other with it stopped.
 */
#include <gtest/gtest.h>

#include "../GameHarness.h"
#include "gameplay/CashPulse.h"
#include "gameplay/DestroyScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "presentation/FloatUp.h"
#include "progress/Keys.h"

namespace wm {
namespace {

// The coin counter of the HUD with its "+N" template, over 250 stored coins.
struct Counter {
    Counter() {
        // Stored before the scene loads, so these 250 coins are the total the counter starts from
        // and not a gain.
        h.services.store->setInt(keys::Cash, 250);
        h.scenes.add("Gameplay", [this](Scene& s) {
            auto& panel = s.createObject("Cash");
            panel.addComponent<UiRect>();
            pulse = &panel.addComponent<CashPulse>();
            amount = &s.createObject("Amount", &panel).addComponent<Label>();
            amount->fontSize = 30;
            gain = &s.createObject("Gain", &panel);
            // The template stays hidden, so a copy has to be switched on to be seen.
            gain->setActive(false);
            gain->addComponent<UiRect>();
            gain->addComponent<Label>();
            gain->addComponent<FloatUp>();
            gain->addComponent<DestroyScript>();
            pulse->Amount = amount;
            pulse->Gain = gain;
        });
        // EXPECT and not ASSERT: a fatal gtest assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(h.engine.loadSceneNow("Gameplay"));
        h.frames(1);
    }
    // Stores a new total and runs one frame for the counter to notice it: from 250, pay(100)
    // stores 350 and a following pay(-60) stores 290.
    void pay(int coins) {
        Store& store = *h.services.store;
        store.setInt(keys::Cash, store.getInt(keys::Cash) + coins);
        h.frames(1);
    }
    // Copies are looked for among the template's siblings; the template and children already
    // destroyed are passed over. Null when no copy is left.
    [[nodiscard]] GameObject* lastGain() {
        GameObject* last = nullptr;
        for (GameObject* child : gain->parent()->children())
            if (child != gain && !child->destroyed()) last = child;
        return last;
    }

    test::GameHarness h;
    CashPulse* pulse = nullptr;
    Label* amount = nullptr;
    GameObject* gain = nullptr;
};

TEST(CashPulse, EveryGainSwellsTheNumberAndFloatsWhatWasPaid) {
    Counter c;
    EXPECT_EQ(c.h.scene().liveCopies(*c.gain), 0) << "the coins of the start are no gain";
    EXPECT_FLOAT_EQ(c.amount->fontSize, 30);

    c.pay(100);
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

    c.pay(-60); // spent: nothing to celebrate
    c.h.seconds(1.1f);
    EXPECT_EQ(c.h.scene().liveCopies(*c.gain), 0) << "the copy removed itself";
    EXPECT_FLOAT_EQ(c.amount->fontSize, 30);
}

// The completion reward is paid as the game clock stops: the swell and the fade count
// real time and still run.
TEST(CashPulse, AnimatesOnAFrozenGame) {
    Counter c;
    c.h.engine.clock().setTimeScale(0);
    c.pay(1000);
    GameObject* shown = c.lastGain();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getComponent<Label>()->text, "+1000");
    c.h.seconds(0.2f);
    EXPECT_GT(c.amount->fontSize, 30);
    // The label is read below through the pointer taken before the waits, so the copy must still
    // exist after 1.2 seconds, faded but not removed.
    c.h.seconds(1.0f);
    EXPECT_FLOAT_EQ(c.amount->fontSize, 30);
    EXPECT_FLOAT_EQ(shown->getComponent<Label>()->color.a, 0) << "faded out";
}

} // namespace
} // namespace wm
