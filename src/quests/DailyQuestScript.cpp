/*
 * Runs a four-day cycle of daily quests with five tasks each: hunting tasks measured from kill
 * counters, riding tasks from metres added while steering. The Store holds the lasting state, and
 * the fields are working copies that are reloaded from it, so a change has to be saved before the
 * next reload. On start the panel of the saved day is chosen and its rows are filled. Each frame
 * then adds distance, completes tasks that reach their target, and either moves on to the next day
 * once the timer has run out or shows the time left. Collecting a reward pays into the saved money
 * and flushes the store.
 */
#include "quests/DailyQuestScript.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "GameScenes.h"
#include "menus/MainMenuScript.h"
#include "platform/Format.h"
#include "platform/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "presentation/SimpleJoystick.h"
#include "progress/Keys.h"
#include "progress/StoredInt.h"
#include "progress/TimeStamp.h"

namespace wm {

namespace {

constexpr float kMillisecondsPerMinute = 60000;
constexpr float kMetresPerSecond = 5; // riding distance while the player steers
// Both the length of the table below and the day after which isChestReady goes back to day 1.
constexpr int kLastDay = 4;

// Positions of a row's children; child 0 is the task in words, which stays as it is.
constexpr std::size_t kOpenMarker = 1;
// The child whose Label shows the count, such as "7 / 10"; HideAllDays fetches the labels from
// here.
constexpr std::size_t kProgress = 2;
constexpr std::size_t kDoneMarker = 3;
constexpr std::size_t kCollectButton = 4;

// One quest day: slot 1 hunts `firstKind`, slot 2 rides, slot 3 hunts `secondKind`,
// slot 4 hunts animals of any kind, slot 5 rides further.
struct QuestDay {
    // The store key of a kill counter, not a text for display. The counter runs on across days, so
    // a task counts only its growth since the day began.
    std::string_view firstKind;
    int firstTarget;
    float rideTarget;
    std::string_view secondKind;
    int secondTarget;
    int anyTarget;
    float longRideTarget;
    std::array<DailyQuestScript::Reward, keys::kTaskSlots> rewards;
};

// clang-format off
constexpr std::array<QuestDay, kLastDay> kQuestDays{{
    // slot 1: kind, target  slot 2  slot 3: kind, target  slot 4  slot 5  the rewards of slots 1 to 5: coins, diamonds
    {keys::RabbitsKilled, 10,  3000,   keys::FoxKilled,  10,  30,     5000,   {{{100, 10}, {120, 20}, {100, 10}, {120, 20}, {120, 20}}}},
    {keys::FoxKilled,     10,  2500,   keys::IbexKilled, 10,  30,     5000,   {{{150, 30}, {200, 50}, {150, 30}, {200, 40}, {300, 60}}}},
    {keys::FoxKilled,     12,  2500,   keys::DeerKilled, 15,  40,     6000,   {{{150, 30}, {200, 50}, {150, 30}, {200, 50}, {300, 60}}}},
    {keys::RabbitsKilled, 15,  2000,   keys::PigsKilled, 10,  50,     5000,   {{{100, 10}, {120, 20}, {100, 10}, {200, 40}, {300, 50}}}},
}};
// clang-format on

// The table of a day 1 to 4; nullptr for any other day number.
const QuestDay* questDay(int day) {
    // Day 1 is entry 0. Callers have to check for nullptr, because the day number comes from the
    // store and can be out of range.
    return day >= 1 && day <= kLastDay ? &kQuestDays[static_cast<std::size_t>(day - 1)] : nullptr;
}

[[nodiscard]] bool isSlot(int slot) { return slot >= 1 && slot <= keys::kTaskSlots; }

Label* labelOn(GameObject* object) { return object ? object->getComponent<Label>() : nullptr; }

// The kills of a counter since the day began (its value then saved under `startKey`),
// never below none.
int killsSince(const Store& store, std::string_view counter, std::string_view startKey) {
    // Subtracted in 64 bits, since the difference of two ints may not fit an int. A counter of 57
    // with a start of 50 gives 7; a counter of 3 with a start of 5 gives 0 after the clamp.
    std::int64_t kills = std::int64_t{store.getInt(counter, keys::kDefaultKillCounter)} -
                         store.getInt(startKey, keys::kDefaultKillsAtDayStart);
    return static_cast<int>(std::clamp<std::int64_t>(kills, 0, INT_MAX));
}

// A count of completed tasks that some but not all of the day's tasks make.
[[nodiscard]] bool isPartCount(float total) { return total == 1 || total == 2 || total == 3 || total == 4; }

} // namespace

Store& DailyQuestScript::store() const { return *services().store; }

// --- Set-up ------------------------------------------------------------------------------

void DailyQuestScript::start() {
    // Read before the first update, because secondsLeft measures from it. An absent or unreadable
    // stamp counts as 0, so the timer is long expired and the first update moves on to the next
    // day.
    lastChestOpen = timestamp::read(store(), keys::LastChestOpen);
    HideAllDays();
}

void DailyQuestScript::HideAllDays() {
    // All panels are hidden first, so that after a change of day the old panel does not stay
    // visible next to the new one.
    setAllShown(TotalDays, false);
    DayNo = store().getInt(keys::DayNo, keys::kDefaultDayNo);
    // CurrentDay has to be set before the labels are fetched and the rows are filled, since row()
    // looks under it. TotalDays counts from 0, so day 1 is entry 0.
    CurrentDay = entryAt(TotalDays, DayNo - 1L);
    show(CurrentDay);
    // Holds the addresses of the label fields, so the loop assigns the fields themselves. They are
    // fetched again on each change of day because each day has its own panel.
    std::array<Label**, keys::kTaskSlots> labels{&TargertText1, &TargertText2, &TargertText3, &TargertText4,
                                                 &TargertText5};
    for (int slot = 1; slot <= keys::kTaskSlots; ++slot)
        *labels[static_cast<std::size_t>(slot - 1)] = labelOn(childOf(row(slot), kProgress));
    SetQuestTaskDayWaise(DayNo);
}

void DailyQuestScript::SetQuestTaskDayWaise(int day) {
    TotalCompleteQuest = store().getFloat(keys::TotalCompleteQuest, keys::kDefaultTotalCompleteQuest);
    loadDay(day);
    // No task is completed yet: every row is shown as open and the method returns without testing
    // the targets. A task that has already reached its target is completed by the next
    // UpdateTaskWithKills.
    if (TotalCompleteQuest == 0) {
        readProgress(day);
        for (int slot = 1; slot <= keys::kTaskSlots; ++slot) {
            showProgress(slot);
            showRow(slot, false);
        }
        store().setInt(keys::CompleteQuestNo, 0);
        store().setFloat(keys::TotalCompleteQuest, 0);
        return;
    }
    CompleteQuestNo = store().getInt(keys::CompleteQuestNo, keys::kDefaultCompleteQuestNo);
    readFlags();
    // With one to four tasks done the flags tell which rows are completed; with all five done they
    // need not be asked. A total that is neither, such as 2.5, leaves the rows as they are.
    if (isPartCount(TotalCompleteQuest)) {
        for (int slot = 1; slot <= keys::kTaskSlots; ++slot) {
            if (completedFlag(slot) != 1) continue;
            log("Task" + std::to_string(slot));
            showRow(slot, true);
        }
    } else if (TotalCompleteQuest == keys::kTaskSlots) {
        for (int slot = 1; slot <= keys::kTaskSlots; ++slot) showRow(slot, true);
    }
    // Reloads everything for the day number in the store and completes tasks whose target was
    // reached since the last check, then writes the progress texts, which the code above has not
    // done on this path.
    UpdateTaskWithKills();
}

// Targets and rewards of a day 1 to 4; another day number keeps the fields as they are.
void DailyQuestScript::loadDay(int day) {
    const QuestDay* quests = questDay(day);
    if (!quests) return;
    Task1Target = quests->firstTarget;
    Task2Target = quests->rideTarget;
    Task3Target = quests->secondTarget;
    Task4Target = quests->anyTarget;
    Task5Target = quests->longRideTarget;
    const auto& rewards = quests->rewards;
    RewardCoinsTask1 = rewards[0].coins;
    RewardCoinsTask2 = rewards[1].coins;
    RewardCoinsTask3 = rewards[2].coins;
    RewardCoinsTask4 = rewards[3].coins;
    RewardCoinsTask5 = rewards[4].coins;
    RewardDiamondTask1 = rewards[0].diamonds;
    RewardDiamondTask2 = rewards[1].diamonds;
    RewardDiamondTask3 = rewards[2].diamonds;
    RewardDiamondTask4 = rewards[3].diamonds;
    RewardDiamondTask5 = rewards[4].diamonds;
}

void DailyQuestScript::readProgress(int day) {
    const QuestDay* quests = questDay(day);
    if (!quests) return;
    // Progress on kills is derived afresh from the counters, while the two distances are taken as
    // saved. The fields are overwritten here, so a distance that was not saved first is lost.
    CurrentTask1 = killsSince(store(), quests->firstKind, keys::Task1KillsAtDayStart);
    CurrentTask2 = store().getFloat(keys::Distance2, keys::kDefaultDistance);
    CurrentTask3 = killsSince(store(), quests->secondKind, keys::Task3KillsAtDayStart);
    CurrentTask4 = killsSince(store(), keys::AnimalsKilled, keys::Task4KillsAtDayStart);
    CurrentTask5 = store().getFloat(keys::Distance5, keys::kDefaultDistance);
}

void DailyQuestScript::readFlags() {
    for (int slot = 1; slot <= keys::kTaskSlots; ++slot)
        completedFlag(slot) = store().getInt(keys::taskCompletedKey(slot), keys::kDefaultTaskCompleted);
}

// An open task shows its open marker. A completed one shows its collect button until its
// reward is collected, then its done marker.
void DailyQuestScript::showRow(int slot, bool completed) {
    GameObject* line = row(slot);
    // The collected flag is asked for only when the task is completed, so an open row never shows
    // the done marker.
    bool collected = completed && store().getInt(keys::taskCollectedKey(slot), keys::kDefaultTaskCollected) == 1;
    setShown(childOf(line, kOpenMarker), !completed);
    setShown(childOf(line, kDoneMarker), collected);
    setShown(childOf(line, kCollectButton), completed && !collected);
}

// --- Progress ------------------------------------------------------------------------------

void DailyQuestScript::UpdateTaskWithKills() {
    DayNo = store().getInt(keys::DayNo, keys::kDefaultDayNo);
    CompleteQuestNo = store().getInt(keys::CompleteQuestNo, keys::kDefaultCompleteQuestNo);
    TotalCompleteQuest = store().getFloat(keys::TotalCompleteQuest, keys::kDefaultTotalCompleteQuest);
    // The flags, the progress and the targets must all be loaded before completeReachedTasks,
    // which compares them. A stale flag there could count a task twice.
    readFlags();
    readProgress(DayNo);
    loadDay(DayNo);
    completeReachedTasks();
    for (int slot = 1; slot <= keys::kTaskSlots; ++slot) showProgress(slot);
}

void DailyQuestScript::completeReachedTasks() {
    for (int slot = 1; slot <= keys::kTaskSlots; ++slot) {
        // Skipping completed tasks keeps the total right: this runs every frame while riding, and
        // a reached task would otherwise add 1 each time.
        if (completedFlag(slot) != 0 || !reached(slot)) continue;
        CompleteQuestNo = slot;
        store().setInt(keys::CompleteQuestNo, CompleteQuestNo);
        TotalCompleteQuest += 1;
        store().setFloat(keys::TotalCompleteQuest, TotalCompleteQuest);
        completedFlag(slot) = 1;
        store().setInt(keys::taskCompletedKey(slot), 1);
        // Called within the loop and after both values are saved, because CollectBtnTrue reads the
        // slot back from the store, which holds only the last one. Called after the loop, it would
        // miss all but the last of several tasks completed together.
        CollectBtnTrue();
    }
}

void DailyQuestScript::CollectBtnTrue() {
    float total = store().getFloat(keys::TotalCompleteQuest, keys::kDefaultTotalCompleteQuest);
    int slot = store().getInt(keys::CompleteQuestNo, keys::kDefaultCompleteQuestNo);
    // Without a completed task, or with a slot outside 1 to 5, there is no row to change.
    if (total < 1 || total > keys::kTaskSlots || !isSlot(slot)) return;
    GameObject* line = row(slot);
    hide(childOf(line, kOpenMarker));
    hide(childOf(line, kDoneMarker));
    show(childOf(line, kCollectButton));
}

// "7 / 10"; the distances in whole metres, cut toward zero.
void DailyQuestScript::showProgress(int slot) {
    switch (slot) {
    case 1: showText(TargertText1, std::to_string(CurrentTask1) + " / " + std::to_string(Task1Target)); break;
    case 2: showText(TargertText2, formatWhole(CurrentTask2) + " / " + formatWhole(Task2Target)); break;
    case 3: showText(TargertText3, std::to_string(CurrentTask3) + " / " + std::to_string(Task3Target)); break;
    case 4: showText(TargertText4, std::to_string(CurrentTask4) + " / " + std::to_string(Task4Target)); break;
    case 5: showText(TargertText5, formatWhole(CurrentTask5) + " / " + formatWhole(Task5Target)); break;
    default: break;
    }
}

// Meeting the target exactly is enough. The unrounded distance is compared, so 2999.9 of 3000 is
// still open and shows as "2999 / 3000".
bool DailyQuestScript::reached(int slot) const {
    switch (slot) {
    case 1: return CurrentTask1 >= Task1Target;
    case 2: return CurrentTask2 >= Task2Target;
    case 3: return CurrentTask3 >= Task3Target;
    case 4: return CurrentTask4 >= Task4Target;
    case 5: return CurrentTask5 >= Task5Target;
    default: return false;
    }
}

// --- Each frame ---------------------------------------------------------------------------------

void DailyQuestScript::update() {
    if (SimpleJoystick::IsDis) {
        // A frame of 0.02 seconds adds 0.1 metres, so a target of 3000 metres takes 600 seconds of
        // steering.
        float metres = clock().deltaTime() * kMetresPerSecond;
        // Each distance stands still once its own task is completed. On day 1 the first stops at
        // about 3000 while the second goes on to 5000.
        if (Task2Completed == 0) CurrentTask2 += metres;
        if (Task5Completed == 0) CurrentTask5 += metres;
        showProgress(2);
        showProgress(5);
        // Saved before UpdateTaskWithKills, which reads both distances back from the store; in the
        // other order this frame's metres would be lost.
        store().setFloat(keys::Distance2, CurrentTask2);
        store().setFloat(keys::Distance5, CurrentTask5);
        UpdateTaskWithKills();
    }
    // More than a question: when the time is up, this call starts the next day. The countdown is
    // then left for the next frame, which measures from the new stamp.
    if (isChestReady()) return;
    showText(chestTimer, formatCountdown(secondsLeft()));
}

float DailyQuestScript::secondsLeft() const {
    // Unsigned arithmetic: if the clock was set back before the stamp, the difference wraps to a
    // huge value and the day counts as over.
    std::uint64_t elapsed = timestamp::elapsedMilliseconds(services().clock->nowTicks(), lastChestOpen);
    // If TimeInMintues is 1440, the day has 86400000 ms; after one hour, 3600000 ms, the result is
    // 82800 seconds. A float of that size moves in steps of 8 ms, which is fine enough for a
    // countdown.
    return (TimeInMintues * kMillisecondsPerMinute - static_cast<float>(elapsed)) / 1000.0f;
}

// The next day starts from the moment its end is noticed: days are not back-dated.
bool DailyQuestScript::isChestReady() {
    // Exactly 0 seconds left is not yet over.
    if (!(secondsLeft() < 0)) return false;
    int day = store().getInt(keys::DayNo, keys::kDefaultDayNo);
    // Day 4, or any larger number, is followed by day 1. However long the player was away, the day
    // advances by one.
    DayNo = day >= kLastDay ? 1 : day + 1;
    store().setInt(keys::DayNo, DayNo);
    // beginDay needs the new DayNo to pick the counters, and HideAllDays reads back the values it
    // resets, so this order matters.
    beginDay();
    HideAllDays();
    // Renews both the field and the saved stamp. Without it the timer would stay expired and every
    // frame would start another day.
    lastChestOpen = timestamp::writeNow(store(), keys::LastChestOpen, *services().clock);
    return true;
}

// A new day reopens the five tasks: nothing completed or collected, the distances from 0
// and the day's kills counted from the counters as they stand now.
void DailyQuestScript::beginDay() {
    for (int slot = 1; slot <= keys::kTaskSlots; ++slot) {
        completedFlag(slot) = 0;
        store().setInt(keys::taskCompletedKey(slot), 0);
        store().setInt(keys::taskCollectedKey(slot), 0);
    }
    store().setInt(keys::CompleteQuestNo, 0);
    store().setFloat(keys::TotalCompleteQuest, 0);
    store().setFloat(keys::Distance2, 0);
    store().setFloat(keys::Distance5, 0);
    // A day number without a table has no kinds to count, so the saved start values stay as they
    // were.
    const QuestDay* quests = questDay(DayNo);
    if (!quests) return;
    // The counters are never reset; their present values become the zero point. If the fox counter
    // stands at 57 when day 2 begins, 60 later means 3 of 10.
    store().setInt(keys::Task1KillsAtDayStart, store().getInt(quests->firstKind, keys::kDefaultKillCounter));
    store().setInt(keys::Task3KillsAtDayStart, store().getInt(quests->secondKind, keys::kDefaultKillCounter));
    store().setInt(keys::Task4KillsAtDayStart, store().getInt(keys::AnimalsKilled, keys::kDefaultKillCounter));
}

// --- Collecting -------------------------------------------------------------------------------------

// A completed task pays once a day; a press on an open or collected one pays nothing.
void DailyQuestScript::GetReward(int val) {
    // Starts from the saved balance rather than the fields, which may be older than the store.
    Cash = store().getInt(keys::Cash, keys::kDefaultCash);
    Diamond = store().getInt(keys::Diamond, keys::kDefaultDiamond);
    if (collectable(val)) {
        Reward reward = rewardOf(val);
        Cash = saturatingAdd(Cash, reward.coins);
        Diamond = saturatingAdd(Diamond, reward.diamonds);
        // The flag is saved before showRow, which reads it to choose the done marker over the
        // collect button.
        store().setInt(keys::taskCollectedKey(val), 1);
        showRow(val, true);
    }
    if (scene().name() == kMainMenuScene.name) showMenuMoney();
    store().setInt(keys::Cash, Cash);
    store().setInt(keys::Diamond, Diamond);
    // Flushed only after the flag and both balances are set, so that SqliteStore commits them in
    // one transaction and a crash cannot keep the payment but lose the flag.
    store().flush();
    SetQuestTaskDayWaise(DayNo);
}

bool DailyQuestScript::collectable(int slot) const {
    // Asks the store rather than the fields, so a second press finds the flag that the first one
    // saved.
    return isSlot(slot) && store().getInt(keys::taskCompletedKey(slot), keys::kDefaultTaskCompleted) == 1 &&
           store().getInt(keys::taskCollectedKey(slot), keys::kDefaultTaskCollected) != 1;
}

DailyQuestScript::Reward DailyQuestScript::rewardOf(int slot) const {
    switch (slot) {
    case 1: return {RewardCoinsTask1, RewardDiamondTask1};
    case 2: return {RewardCoinsTask2, RewardDiamondTask2};
    case 3: return {RewardCoinsTask3, RewardDiamondTask3};
    case 4: return {RewardCoinsTask4, RewardDiamondTask4};
    case 5: return {RewardCoinsTask5, RewardDiamondTask5};
    default: return {};
    }
}

// The main menu's coin labels and its diamonds.
void DailyQuestScript::showMenuMoney() {
    MainMenuScript* menu = scene().findOne<MainMenuScript>();
    // Without a menu in the scene only the labels go without an update; GetReward saves the money
    // either way.
    if (!menu) return;
    showText(menu->CashText, std::to_string(Cash));
    showText(menu->CashTextShop, std::to_string(Cash));
    showText(menu->DiamondText, std::to_string(Diamond));
}

// --- Slots ------------------------------------------------------------------------------------------

int& DailyQuestScript::completedFlag(int slot) {
    // Returns a reference, so callers both read and set the flag through it. Any slot other than 1
    // to 4 yields the flag of task 5, so callers must keep to 1 to 5.
    switch (slot) {
    case 1: return Task1Completed;
    case 2: return Task2Completed;
    case 3: return Task3Completed;
    case 4: return Task4Completed;
    default: return Task5Completed;
    }
}

GameObject* DailyQuestScript::row(int slot) const {
    // Looked up afresh on each call, so it follows CurrentDay when the day changes. Slot 1 is
    // child 0.
    return isSlot(slot) ? childOf(CurrentDay, static_cast<std::size_t>(slot - 1)) : nullptr;
}

// lastChestOpen is not listed here: start takes it from the store.
void DailyQuestScript::reflect(Reflect<DailyQuestScript>& r) {
    WM_FIELD(r, chestTimer);
    WM_FIELD(r, TimeInMintues);
    WM_FIELD(r, TotalDays);
    WM_FIELD(r, DayNo);
    WM_FIELD(r, CompleteQuestNo);
    WM_FIELD(r, TotalCompleteQuest);
    WM_FIELD(r, CurrentDay);
    WM_FIELD(r, Cash);
    WM_FIELD(r, Diamond);
    WM_FIELD(r, TargertText1);
    WM_FIELD(r, TargertText2);
    WM_FIELD(r, TargertText3);
    WM_FIELD(r, TargertText4);
    WM_FIELD(r, TargertText5);
    WM_FIELD(r, Task1Completed);
    WM_FIELD(r, Task2Completed);
    WM_FIELD(r, Task3Completed);
    WM_FIELD(r, Task4Completed);
    WM_FIELD(r, Task5Completed);
    WM_FIELD(r, Task1Target);
    WM_FIELD(r, Task3Target);
    WM_FIELD(r, Task4Target);
    WM_FIELD(r, CurrentTask1);
    WM_FIELD(r, CurrentTask3);
    WM_FIELD(r, CurrentTask4);
    WM_FIELD(r, CurrentTask2);
    WM_FIELD(r, CurrentTask5);
    WM_FIELD(r, Task2Target);
    WM_FIELD(r, Task5Target);
    WM_FIELD(r, RewardCoinsTask1);
    WM_FIELD(r, RewardCoinsTask2);
    WM_FIELD(r, RewardCoinsTask3);
    WM_FIELD(r, RewardCoinsTask4);
    WM_FIELD(r, RewardCoinsTask5);
    WM_FIELD(r, RewardDiamondTask1);
    WM_FIELD(r, RewardDiamondTask2);
    WM_FIELD(r, RewardDiamondTask3);
    WM_FIELD(r, RewardDiamondTask4);
    WM_FIELD(r, RewardDiamondTask5);
    WM_OPERATION(r, HideAllDays);
    WM_OPERATION(r, SetQuestTaskDayWaise);
    WM_OPERATION(r, UpdateTaskWithKills);
    WM_OPERATION(r, isChestReady);
    WM_OPERATION(r, CollectBtnTrue);
    WM_OPERATION(r, GetReward);
}

} // namespace wm
