#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Label;
class Store;

// The daily quest panel: five tasks a day in a cycle of four quest days (two hunts of one
// kind, a hunt of any kind, two rides), each day 1440 minutes of wall-clock time from the
// moment it began. Kills come from the wild animals' counters, counted from the day's
// start; the distances grow while the player steers (the stick's `IsDis`). A task that
// reaches its target shows its collect button, which pays its coins and diamonds once.
//
// The panel stands in the main menu and in the gameplay scene; both read and write the
// same saved keys and re-read them before deciding.
//
// Scene layout: each day panel of `TotalDays` has five rows, one per task in slot order;
// in a row, by position: 0 the task in words (left alone), 1 the open marker, 2 the progress
// label, 3 the done marker, 4 the collect button (bound to `GetReward` with the slot number).
class DailyQuestScript : public Component {
public:
    WM_COMPONENT(DailyQuestScript);

    // What collecting a task pays.
    struct Reward {
        int coins = 0;
        int diamonds = 0;
    };

    // --- Scene fields, in declaration order ------------------------------------------------
    Label* chestTimer = nullptr;        // the time left in the quest day
    float TimeInMintues = 1440;         // the length of a quest day
    std::uint64_t lastChestOpen = 0;    // ticks of the day's start (not a scene field)
    std::vector<GameObject*> TotalDays; // the day panels, day 1 first
    int DayNo = 0;
    int CompleteQuestNo = 0; // the slot that completed most recently; 0 when none
    float TotalCompleteQuest = 0;
    GameObject* CurrentDay = nullptr; // the shown day panel
    int Cash = 0;
    int Diamond = 0;
    Label* TargertText1 = nullptr;
    Label* TargertText2 = nullptr;
    Label* TargertText3 = nullptr;
    Label* TargertText4 = nullptr;
    Label* TargertText5 = nullptr;
    int Task1Completed = 0;
    int Task2Completed = 0;
    int Task3Completed = 0;
    int Task4Completed = 0;
    int Task5Completed = 0;
    int Task1Target = 0;
    int Task3Target = 0;
    int Task4Target = 0;
    int CurrentTask1 = 0;
    int CurrentTask3 = 0;
    int CurrentTask4 = 0;
    float CurrentTask2 = 0;
    float CurrentTask5 = 0;
    float Task2Target = 0;
    float Task5Target = 0;
    int RewardCoinsTask1 = 0;
    int RewardCoinsTask2 = 0;
    int RewardCoinsTask3 = 0;
    int RewardCoinsTask4 = 0;
    int RewardCoinsTask5 = 0;
    int RewardDiamondTask1 = 0;
    int RewardDiamondTask2 = 0;
    int RewardDiamondTask3 = 0;
    int RewardDiamondTask4 = 0;
    int RewardDiamondTask5 = 0;

    // Reads the day's start and shows the saved day.
    void start() override;
    // The distances while the player steers, then the day's end or its timer.
    void update() override;

    void HideAllDays();
    void SetQuestTaskDayWaise(int day);
    void UpdateTaskWithKills();
    // True when the quest day is over; the next day has then begun.
    bool isChestReady();
    void CollectBtnTrue();
    void GetReward(int val);

    static void reflect(Reflect<DailyQuestScript>& r);

private:
    [[nodiscard]] Store& store() const;
    void loadDay(int day);
    void readProgress(int day);
    void readFlags();
    void showRow(int slot, bool completed);
    void completeReachedTasks();
    void showProgress(int slot);
    [[nodiscard]] bool reached(int slot) const;
    [[nodiscard]] float secondsLeft() const;
    void beginDay();
    [[nodiscard]] bool collectable(int slot) const;
    [[nodiscard]] Reward rewardOf(int slot) const;
    void showMenuMoney();
    [[nodiscard]] int& completedFlag(int slot);
    [[nodiscard]] GameObject* row(int slot) const;
};

} // namespace wm
