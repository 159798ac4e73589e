#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../menus/MenuScenes.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"
#include "progress/TimeStamp.h"
#include "quests/DailyQuestScript.h"

namespace wm {
namespace {

using test::MenuScenes;

// The gameplay scene's quest tracker on a day that began just now, with `slot` completed
// and not yet collected.
struct QuestDayScene : MenuScenes {
    QuestDayScene(int day, int slot, int cash = 0) {
        store().setText(keys::LastChestOpen, timestamp::format(kClockTicks));
        store().setInt(keys::DayNo, day);
        store().setInt(keys::Cash, cash);
        store().setInt(keys::taskCompletedKey(slot), 1);
        store().setInt(keys::CompleteQuestNo, slot);
        store().setFloat(keys::TotalCompleteQuest, 1);
        load("Gameplay");
    }
    DailyQuestScript& quests() { return one<DailyQuestScript>(); }
};

// Each day's targets and each task's reward, collected from the tracker of a level.
TEST(DailyQuests, EachDayHasItsTargetsAndEachTaskPaysItsRewardOnce) {
    const struct {
        int day;
        int kills1, ride2, kills3, any4, ride5;
        int coins[5];
        int diamonds[5];
    } days[]{
        {1, 10, 3000, 10, 30, 5000, {100, 120, 100, 120, 120}, {10, 20, 10, 20, 20}},
        {2, 10, 2500, 10, 30, 5000, {150, 200, 150, 200, 300}, {30, 50, 30, 40, 60}},
        {3, 12, 2500, 15, 40, 6000, {150, 200, 150, 200, 300}, {30, 50, 30, 50, 60}},
        {4, 15, 2000, 10, 50, 5000, {100, 120, 100, 200, 300}, {10, 20, 10, 40, 50}},
    };
    for (const auto& d : days) {
        for (int slot = 1; slot <= keys::kTaskSlots; ++slot) {
            SCOPED_TRACE("day " + std::to_string(d.day) + ", slot " + std::to_string(slot));
            QuestDayScene s(d.day, slot, 1000);
            DailyQuestScript& q = s.quests();
            EXPECT_EQ(q.Task1Target, d.kills1);
            EXPECT_EQ(q.Task2Target, static_cast<float>(d.ride2));
            EXPECT_EQ(q.Task3Target, d.kills3);
            EXPECT_EQ(q.Task4Target, d.any4);
            EXPECT_EQ(q.Task5Target, static_cast<float>(d.ride5));
            q.GetReward(slot);
            q.GetReward(slot);
            EXPECT_EQ(s.store().getInt(keys::Cash), 1000 + d.coins[slot - 1]);
            EXPECT_EQ(s.store().getInt(keys::Diamond), d.diamonds[slot - 1]);
            EXPECT_FALSE(s.store().hasUnsavedChanges()) << "a reward is durable at once";
        }
    }
}

TEST(DailyQuests, ARewardStopsAtTheLargestNumberOfCoinsAndDiamonds) {
    QuestDayScene s(2, 5, INT_MAX - 10);
    s.store().setInt(keys::Diamond, INT_MAX - 1);
    s.quests().GetReward(5);
    EXPECT_EQ(s.store().getInt(keys::Cash), INT_MAX);
    EXPECT_EQ(s.store().getInt(keys::Diamond), INT_MAX);
}

// Kill counters only grow, but a broken save may hold a counter below the count the day
// began with, or at the ends of int: the day's kills never go below none nor wrap.
TEST(DailyQuests, KillsOfTheDayNeverGoBelowNoneNorWrap) {
    const struct {
        int counter, atDayStart, shown;
    } cases[]{
        {5, 9, 0},
        {INT_MAX, INT_MIN, INT_MAX},
        {INT_MIN, INT_MAX, 0},
        {12, 0, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + " - " + std::to_string(c.atDayStart));
        QuestDayScene s(1, 1);
        s.store().setInt(keys::RabbitsKilled, c.counter);
        s.store().setInt(keys::Task1KillsAtDayStart, c.atDayStart);
        s.quests().UpdateTaskWithKills();
        EXPECT_EQ(s.quests().CurrentTask1, c.shown);
    }
}

} // namespace
} // namespace wm
