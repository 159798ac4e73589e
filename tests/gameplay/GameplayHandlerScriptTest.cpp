/*
 * Drives the gameplay controller through whole missions and checks what a player or the next
 * session would notice: HUD texts and bars, dialogs, stored progress, logged events and the scene
 * that follows. Starting values go into the store before load(), since the level, health and cash
 * shown come from there. The tests then call the controller directly, and let time pass wherever
 * an effect arrives later. The store, the HUD and the event log are checked side by side because
 * one call has to keep them in step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "gameplay/LevelRules.h"
#include "platform/core/GameClock.h"
#include "platform/core/MemoryStore.h"

namespace wm {
namespace {

using test::Mission;

TEST(GameplayHealth, HealsUpToTheStoredMaximumNotTo100) {
    Mission m;
    m.store().setFloat(keys::HealthGameplay, 120);
    m.load();
    EXPECT_EQ(m.text("/HUD/HealthText"), "120 / 120");
    EXPECT_FLOAT_EQ(m.fill("/HUD/HealthBar"), 1.0f);

    // 120 - 30 + 20 = 110, already above 100, so a fixed cap of 100 would show here. The next 20
    // would make 130 and stops at the stored 120.
    m.g->DamageCall(30);
    m.g->AddHealth(20); // a kill
    EXPECT_EQ(m.text("/HUD/HealthText"), "110 / 120");
    m.g->AddHealth(20);
    EXPECT_EQ(m.text("/HUD/HealthText"), "120 / 120");
    EXPECT_FLOAT_EQ(m.g->currenthealth, 120);
}

TEST(GameplayHealth, AHitShowsTheOverlayForAFewTenthsOfASecond) {
    Mission m;
    m.load();
    m.g->DamageCall(5);
    EXPECT_EQ(m.text("/HUD/HealthText"), "95 / 100");
    EXPECT_FLOAT_EQ(m.fill("/HUD/HealthBar"), 0.95f);
    EXPECT_TRUE(m.shown("/DamageEffect"));
    // The overlay goes off by itself; 0.35 seconds is the longest it may stay.
    m.h.seconds(0.35f);
    EXPECT_FALSE(m.shown("/DamageEffect"));
}

TEST(GameplayHealth, HealthOfExactlyTwoPlaysOnAndTheNextHitFailsWithoutChangingIt) {
    Mission m;
    m.load();
    m.g->DamageCall(98);
    EXPECT_EQ(m.text("/HUD/HealthText"), "2 / 100");
    EXPECT_FALSE(m.shown("/FailDialog"));
    EXPECT_EQ(m.events(), 1u); // the level start

    // 2 - 5 would give -3, but this hit fails the level without being subtracted. A hit taken at
    // higher health is subtracted first, as the 98 above was.
    m.g->DamageCall(5);
    EXPECT_TRUE(m.shown("/FailDialog"));
    EXPECT_FALSE(m.shown("/GameplayButtons"));
    EXPECT_EQ(m.text("/HUD/HealthText"), "2 / 100");
    EXPECT_FLOAT_EQ(m.g->currenthealth, 2);
    EXPECT_EQ(m.lastEvent(), " Level Fail 1");
}

TEST(GameplayHealth, AHitBelowZeroShowsTheNegativeValueAnEmptyBarAndFails) {
    Mission m;
    m.store().setFloat(keys::HealthGameplay, 20);
    m.load();
    // 20 - 30 = -10 is shown as it is, while the bar's fill stops at 0 instead of going to -0.5.
    m.g->DamageCall(30);
    EXPECT_EQ(m.text("/HUD/HealthText"), "-10 / 20");
    EXPECT_FLOAT_EQ(m.fill("/HUD/HealthBar"), 0);
    EXPECT_TRUE(m.shown("/FailDialog"));
    EXPECT_FALSE(m.g->isGameStart);
}

TEST(GameplayVitals, StaminaStopsAt100AndCashCountsFromTheStore) {
    Mission m;
    m.store().setInt(keys::Cash, 1500);
    m.load();
    // The text set at load has a leading space and the one AddCash writes below has none; both are
    // compared exactly.
    EXPECT_EQ(m.text("/HUD/Cash"), " 1500");

    // 98 + 5 = 103, which has to stop at 100.
    m.g->stamina = 98;
    m.g->AddStamina(5);
    EXPECT_EQ(m.text("/HUD/StaminaText"), "100 / 100");
    EXPECT_FLOAT_EQ(m.fill("/HUD/StaminaBar"), 1);

    m.g->AddCash(50);
    EXPECT_EQ(m.text("/HUD/Cash"), "1550");
    EXPECT_EQ(m.text("/HUD/ShopCash"), "1550");
    EXPECT_EQ(m.store().getInt(keys::Cash), 1550);
    EXPECT_EQ(m.g->Cash, 1550);
}

TEST(GameplayExperience, TwentyKillsFillTheBarAndTheTwentyFirstLevelsUp) {
    Mission m;
    m.store().setFloat(keys::Experience, 250);
    m.load();
    EXPECT_EQ(m.text("/HUD/ExperienceText"), "250 / 1000");
    EXPECT_FLOAT_EQ(m.fill("/HUD/ExperienceBar"), 0.25f);

    // Rewritten after load on purpose: 20 gains of 50 reach exactly 1000 only if AddExperience
    // starts from the stored value and not from the 250 read at load.
    m.store().setFloat(keys::Experience, 0);
    for (int kill = 1; kill <= 20; ++kill) m.g->AddExperience(50);
    EXPECT_EQ(m.text("/HUD/ExperienceText"), "1000 / 1000");
    EXPECT_FLOAT_EQ(m.store().getFloat(keys::Experience), 1000);
    // find tells a key that was never written from a stored 0: a full bar alone must not touch the
    // level.
    EXPECT_TRUE(m.store().find(keys::PlayerLevel) == std::nullopt);

    // The total is already reached when this gain comes, so it levels up and the bar restarts at
    // 0; the 50 points are not carried over. With no level stored before, the result is 2, so a
    // missing level counts as 1.
    m.g->AddExperience(50);
    EXPECT_EQ(m.text("/HUD/ExperienceText"), "0 / 1000");
    EXPECT_FLOAT_EQ(m.fill("/HUD/ExperienceBar"), 0);
    EXPECT_EQ(m.store().getInt(keys::PlayerLevel), 2);
    EXPECT_FLOAT_EQ(m.store().getFloat(keys::Experience), 0);
}

TEST(GameplayExperience, PointsBeyondTheTotalAreKeptUntilTheNextGain) {
    Mission m;
    m.store().setFloat(keys::Experience, 980);
    m.load();
    // 980 + 50 = 1030 passes the total without levelling up, because the level-up depends on the
    // points held before the gain. The text shows the excess and the fill stops at 1.
    m.g->AddExperience(50);
    EXPECT_EQ(m.text("/HUD/ExperienceText"), "1030 / 1000");
    EXPECT_FLOAT_EQ(m.fill("/HUD/ExperienceBar"), 1);
}

// Completion of level `current` with `total` unlocked: what the store holds afterwards,
// and where the next button leads.
struct CompletionCase {
    int current, total;
    // These differ only after the last level: the current level moves one past kLevelCount while
    // the unlocked total stays at it.
    int storedCurrent, storedTotal;
    const char* nextScene;
};

TEST(GameplayCompletion, UnlocksTheNextLevelOnlyAfterTheNewestOne) {
    const std::vector<CompletionCase> cases{
        {4, 4, 5, 5, "Gameplay"}, // the newest level
        {2, 6, 2, 6, "Gameplay"}, // an older level: nothing stored, next plays it again
        {kLevelCount - 1, kLevelCount - 1, kLevelCount, kLevelCount, "Gameplay"}, // the last level unlocked
        {kLevelCount, kLevelCount, kLevelCount + 1, kLevelCount, "MainMenu"}, // the last level: next leads to the menu
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.current) + " of " + std::to_string(c.total));
        Mission m;
        m.store().setInt(keys::CurrentLevel, c.current);
        m.store().setInt(keys::TotalLevels, c.total);
        m.store().setInt(keys::Cash, 250);
        m.load();
        m.g->Comp();
        // Comp only sets the completion going; 2.1 seconds is enough for it to arrive.
        m.h.seconds(2.1f);
        EXPECT_TRUE(m.shown("/CompleteDialog"));
        EXPECT_EQ(m.h.engine.clock().timeScale(), 0);
        EXPECT_EQ(m.store().getInt(keys::CurrentLevel), c.storedCurrent);
        EXPECT_EQ(m.store().getInt(keys::TotalLevels), c.storedTotal);
        // 250 + 1000: completing a level pays 1000, for an older level as well.
        EXPECT_EQ(m.store().getInt(keys::Cash), 1250);
        EXPECT_EQ(m.text("/HUD/Cash"), "1250");
        // The event names the level just played, not the one the store has moved on to.
        EXPECT_EQ(m.lastEvent(), " Level Complete " + std::to_string(c.current));

        m.g->NextBtnClicked();
        // The scene change takes effect on the next frame, not inside the click.
        m.h.frames(1);
        EXPECT_EQ(m.h.scene().name(), c.nextScene);
    }
}

TEST(GameplayCompletion, RestartLeavesForTheMenuOnceTheLastLevelIsUnlockedInThisScene) {
    Mission m;
    m.store().setInt(keys::CurrentLevel, kLevelCount);
    m.store().setInt(keys::TotalLevels, kLevelCount);
    m.load();
    m.g->RestartBtnClicked(); // nothing read yet in this scene: reload
    m.h.frames(1);
    EXPECT_EQ(m.h.scene().name(), "Gameplay");

    m.g->GameComplete();
    m.g->RestartBtnClicked();
    m.h.frames(1);
    EXPECT_EQ(m.h.scene().name(), "MainMenu");
    // A completion holds the time scale at 0, so leaving must set it back to 1 or the menu would
    // start with time stopped.
    EXPECT_EQ(m.h.engine.clock().timeScale(), 1);
}

TEST(GameplayCompletion, ALevelEndsOnce) {
    Mission m;
    m.store().setInt(keys::CurrentLevel, 4);
    m.store().setInt(keys::TotalLevels, 4);
    m.load();
    m.g->GameComplete();
    m.g->GameComplete();
    m.g->GameFail();
    // A second completion counted again would give level 6 and 2000 cash.
    EXPECT_EQ(m.store().getInt(keys::CurrentLevel), 5);
    EXPECT_EQ(m.store().getInt(keys::TotalLevels), 5);
    EXPECT_EQ(m.store().getInt(keys::Cash), 1000);
    EXPECT_FALSE(m.shown("/FailDialog"));
    EXPECT_EQ(m.events(), 2u); // start and one completion
}

// Comp marks the goal reached at once: a hit that would fail the level while the
// completion is on its way only costs health.
TEST(GameplayCompletion, AFailureAfterTheGoalIsReachedChangesNothing) {
    Mission m;
    m.store().setInt(keys::CurrentLevel, 4);
    m.store().setInt(keys::TotalLevels, 4);
    m.load();
    m.g->Comp();
    m.h.seconds(1);
    // 100 - 200 = -100 would fail a level still being played; here only the health changes.
    m.g->DamageCall(200);
    m.g->GameFail();
    EXPECT_FALSE(m.shown("/FailDialog"));
    EXPECT_EQ(m.text("/HUD/HealthText"), "-100 / 100");
    EXPECT_TRUE(m.g->GoalReached());
    // 1 + 1.1 seconds adds up to the 2.1 the completion needs, so the hit has neither cancelled
    // nor restarted it.
    m.h.seconds(1.1f);
    EXPECT_TRUE(m.shown("/CompleteDialog"));
    EXPECT_EQ(m.store().getInt(keys::CurrentLevel), 5);
    EXPECT_EQ(m.events(), 2u); // start and the completion
    EXPECT_EQ(m.lastEvent(), " Level Complete 4");
}

TEST(GameplayCompletion, NoCompletionOnTopOfAFailure) {
    Mission m;
    m.load();
    m.g->DamageCall(200);
    EXPECT_FALSE(m.g->GoalReached());
    m.g->Comp();
    // Waits as long as a real completion takes, so that a late one would show up in the checks
    // below.
    m.h.seconds(2.1f);
    m.g->DamageCall(5);
    EXPECT_TRUE(m.shown("/FailDialog"));
    EXPECT_FALSE(m.shown("/CompleteDialog"));
    EXPECT_FALSE(m.g->isGameComplete);
    EXPECT_EQ(m.store().find(keys::Cash), std::nullopt);
    EXPECT_EQ(m.store().find(keys::CurrentLevel), std::nullopt);
    // Unlike a completion, a failure leaves time running.
    EXPECT_EQ(m.h.engine.clock().timeScale(), 1);
    EXPECT_EQ(m.events(), 2u); // start and one failure
    EXPECT_EQ(m.lastEvent(), " Level Fail 1");
}

// A level's end and each reward are saved at once, not at the next scene change: a game
// killed right after them keeps them.
TEST(GameplayCompletion, ALevelsEndAndEveryRewardAreSavedAtOnce) {
    const struct {
        const char* what;
        std::function<void(Mission&)> act;
    } cases[] = {
        {"completion",
         [](Mission& m) {
             m.g->Comp();
             m.h.seconds(2.1f);
         }},
        {"failure", [](Mission& m) { m.g->DamageCall(200); }},
        {"video reward",
         [](Mission& m) {
             m.g->VideoButtonClicked();
             m.h.services.ads.finishRewarded(true);
         }},
        {"double reward",
         [](Mission& m) {
             m.g->doublereward();
             m.h.services.ads.finishRewarded(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mission m;
        m.h.services.ads.rewardedIsReady = true;
        m.load();
        // Leaves the store with an unsaved change before the act, so only a save made by the act
        // itself can clear it.
        m.store().setInt(keys::HuntedAnimals, 3); // kills made during the level
        auto& memory = dynamic_cast<MemoryStore&>(m.store());
        // Without this check the test would pass even if nothing were ever saved.
        ASSERT_TRUE(memory.hasUnsavedChanges());
        c.act(m);
        EXPECT_FALSE(memory.hasUnsavedChanges());
    }
}

TEST(GameplaySetUp, AStoredLevelOutsideTheListsUsesTheNearestEntryAndKeepsTheStore) {
    struct Case {
        int stored;
        int shownLevel;
    };
    // 99 is above the list and plays its last level; 0 and -4 are below it and play level 1.
    for (Case c : {Case{99, kLevelCount}, Case{0, 1}, Case{-4, 1}}) {
        SCOPED_TRACE("stored level " + std::to_string(c.stored));
        Mission m;
        m.store().setInt(keys::CurrentLevel, c.stored);
        m.load();
        m.h.seconds(1);
        EXPECT_EQ(m.g->CL, m.find("/Levels/Level" + std::to_string(c.shownLevel)));
        EXPECT_TRUE(m.shown("/Levels/Level" + std::to_string(c.shownLevel)));
        EXPECT_EQ(m.text("/HUD/ObjectiveText"), "Objective " + std::to_string(c.shownLevel));
        m.g->RiderPosRot();
        // Only the lookup is brought into range. The store, curentLevel and the start event keep
        // the raw number, so a stored 99 is logged as " Level Start 99" while the last level is on
        // screen.
        EXPECT_EQ(m.store().getInt(keys::CurrentLevel), c.stored);
        EXPECT_EQ(m.g->curentLevel, c.stored);
        EXPECT_EQ(m.lastEvent(), " Level Start " + std::to_string(c.stored));
    }
}

} // namespace
} // namespace wm
