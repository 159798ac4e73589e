#pragma once

// The saved progress keys: THE one place their texts live.
//
// Every key of the key tables is one constant holding its exact text, with a
// one-line comment giving kind, default and meaning. Readers pass the default
// constant next to it (`store.getInt(keys::Cash, keys::kDefaultCash)`); a key
// whose default is "-" is only ever written and has no default constant.
// The run-time families ("Bus" + n + "Status", "SkillLocked" + level, "CurrentLevel"
// + mode) are functions. Never spell a key text anywhere else: use these.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wm::keys {

// clang-format off

// ---------------------------------------------------------------------------
// Money and player profile
// ---------------------------------------------------------------------------
inline constexpr std::string_view Cash = "Cash";                 // int, 0: the player's coins
inline constexpr int kDefaultCash = 0;
inline constexpr std::string_view Diamond = "Diamond";           // int, 0: the player's diamonds (never shown or spent)
inline constexpr int kDefaultDiamond = 0;
inline constexpr std::string_view Name = "Name";                 // text, "abc": the rider's name from the profile dialog
inline constexpr std::string_view kDefaultName = "abc";
inline constexpr int kLongestName = 16; // characters the profile dialog's name field takes; a longer stored name is shown cut
inline constexpr std::string_view Flag = "Flag";                 // int, 0: chosen flag, 0-based position in the main menu's flag list
inline constexpr int kDefaultFlag = 0;
inline constexpr std::string_view Tutorial = "Tutorial";         // int, 0: set to 1 when name and flag are confirmed
inline constexpr int kDefaultTutorial = 0;
inline constexpr std::string_view ProfileAsked = "ProfileAsked"; // int, 0: set to 1 when the main menu first opened the profile dialog by itself; it asks once
inline constexpr int kDefaultProfileAsked = 0;
inline constexpr std::string_view HorseName = "HorseName";       // text, -: the name typed in the horse-naming dialog
inline constexpr std::string_view NameSelected = "NameSelected"; // int, -: set to 1 when a horse name is confirmed

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------
inline constexpr std::string_view Quality = "Quality";           // int, 1: graphics quality, 1 low, 2 medium, 3 high
inline constexpr int kDefaultQuality = 1;
inline constexpr std::string_view Sound = "Sound";               // int, 0: 0 sound on, 1 sound off
inline constexpr int kDefaultSound = 0;

// ---------------------------------------------------------------------------
// Attribute upgrades (bought in the main menu; no upper limit)
// ---------------------------------------------------------------------------
inline constexpr std::string_view HealthGameplay = "HealthGameplay";         // float, 100.0: rider's health at mission start (hit points); +20 per upgrade
inline constexpr float kDefaultHealthGameplay = 100.0f;
inline constexpr std::string_view UpgradeHealthCash = "UpgradeHealthCash";   // int, 100: price of the next health upgrade (coins); +20 per upgrade
inline constexpr int kDefaultUpgradeHealthCash = 100;
inline constexpr std::string_view HealthAttribute = "HealthAttribute";       // int, 1: health upgrade level; +1 per upgrade
inline constexpr int kDefaultHealthAttribute = 1;
inline constexpr std::string_view Defence = "Defence";                       // int, 5: defence value; +5 per upgrade
inline constexpr int kDefaultDefence = 5;
inline constexpr std::string_view UpgradeDefenceCash = "UpgradeDefenceCash"; // int, 100: price of the next defence upgrade (coins); +20 per upgrade
inline constexpr int kDefaultUpgradeDefenceCash = 100;
inline constexpr std::string_view DefenceAttribute = "DefenceAttribute";     // int, 1: defence upgrade level; +1 per upgrade
inline constexpr int kDefaultDefenceAttribute = 1;
inline constexpr std::string_view Attack = "Attack";                         // int, 10: attack value; +5 per upgrade
inline constexpr int kDefaultAttack = 10;
inline constexpr std::string_view UpgradeAttackCash = "UpgradeAttackCash";   // int, 100: price of the next attack upgrade (coins); +20 per upgrade
inline constexpr int kDefaultUpgradeAttackCash = 100;
inline constexpr std::string_view AttackAttribute = "AttackAttribute";       // int, 1: attack upgrade level; +1 per upgrade
inline constexpr int kDefaultAttackAttribute = 1;

// ---------------------------------------------------------------------------
// Horses
// ---------------------------------------------------------------------------
inline constexpr std::string_view SelectedBus = "SelectedBus";   // int, 1: the horse in use, horse number 1 to 6
inline constexpr int kDefaultSelectedBus = 1;

// Family "Bus" + n + "Status": int, 0: 1 when horse n (2 to 6) is owned. Horse 1
// is owned from the start and its key is never read or written.
inline constexpr std::string_view BusStatusPrefix = "Bus";
inline constexpr std::string_view BusStatusSuffix = "Status";
inline constexpr int kDefaultBusStatus = 0;
inline constexpr int kFirstBuyableHorse = 2;
inline constexpr int kLastHorse = 6;
// The horse a stored "SelectedBus" picks: a number outside 1 to kLastHorse (an older or
// damaged save) stands for horse 1, wherever the number picks a horse.
[[nodiscard]] constexpr int horseInUse(int stored) noexcept { return stored >= 1 && stored <= kLastHorse ? stored : 1; }

// "Bus" + horseNumber in decimal digits (no leading zeros) + "Status": "Bus2Status".
[[nodiscard]] std::string busStatusKey(int horseNumber);

// ---------------------------------------------------------------------------
// Mission levels
// ---------------------------------------------------------------------------
inline constexpr std::string_view CurrentLevel = "CurrentLevel";   // int, 1: the mission level to play, 1 to kLevelCount (one more once the last level is completed as the newest)
inline constexpr int kDefaultCurrentLevel = 1;
inline constexpr std::string_view TotalLevels = "totalLevels";     // int, 1: the highest unlocked level, 1 to kLevelCount (key text starts lower case)
inline constexpr int kDefaultTotalLevels = 1;
inline constexpr std::string_view ObjectiveText = "ObjectiveText"; // text, -: the objective most recently shown; followed by an explicit flush

// Family "SkillLocked" + level number: int, -: set to 1 when the pick button of the
// level is used. The only level that forms it is 2: "SkillLocked2".
inline constexpr std::string_view SkillLockedPrefix = "SkillLocked";

// "SkillLocked" + level in decimal digits: "SkillLocked2".
[[nodiscard]] std::string skillLockedKey(int level);

// Family "CurrentLevel" + mode number: int, 1: the level of a game mode, read by the
// movement stick for the mode of "SelectedMode". Nothing writes it.

// "CurrentLevel" + mode in decimal digits: "CurrentLevel1".
[[nodiscard]] std::string modeLevelKey(int mode);

// ---------------------------------------------------------------------------
// Experience
// ---------------------------------------------------------------------------
inline constexpr std::string_view Experience = "Experience";           // float, 0.0: points gathered toward the next player level
inline constexpr float kDefaultExperience = 0.0f;
inline constexpr std::string_view TotalExperience = "TotalExperience"; // float, 1000.0: points needed for a player level; never written
inline constexpr float kDefaultTotalExperience = 1000.0f;
inline constexpr std::string_view PlayerLevel = "PlayerLevel";         // int, 1: player level; +1 when the points reach the points needed
inline constexpr int kDefaultPlayerLevel = 1;

// ---------------------------------------------------------------------------
// Hunting counters (+1 per kill of that kind; never decrease)
// ---------------------------------------------------------------------------
inline constexpr std::string_view HuntedAnimals = "HuntedAnimals"; // int, 0: animals killed, all kinds
inline constexpr std::string_view AnimalsKilled = "AnimalsKilled"; // int, 0: animals killed, all kinds; always equals HuntedAnimals
inline constexpr std::string_view RabbitsKilled = "RabbitsKilled"; // int, 0: rabbits killed
inline constexpr std::string_view FoxKilled = "FoxKilled";         // int, 0: foxes killed
inline constexpr std::string_view DeerKilled = "DeerKilled";       // int, 0: deer killed
inline constexpr std::string_view IbexKilled = "IbexKilled";       // int, 0: ibexes killed
inline constexpr std::string_view PigsKilled = "PigsKilled";       // int, 0: pigs killed
inline constexpr std::string_view BearKilled = "BearKilled";       // int, 0: bears killed
inline constexpr int kDefaultKillCounter = 0;                      // shared by every hunting counter above

// ---------------------------------------------------------------------------
// Daily quests
// ---------------------------------------------------------------------------
inline constexpr std::string_view DayNo = "DayNo";                 // int, 1: day of the quest cycle, 1 to 4, then 1 again
inline constexpr int kDefaultDayNo = 1;
inline constexpr std::string_view LastChestOpen = "LastChestOpen"; // text (time stamp), "0": when the current quest day began
inline constexpr std::string_view Task1Completed = "Task1Completed"; // int, 0: flag, quest task 1 done
inline constexpr std::string_view Task2Completed = "Task2Completed"; // int, 0: flag, quest task 2 done
inline constexpr std::string_view Task3Completed = "Task3Completed"; // int, 0: flag, quest task 3 done
inline constexpr std::string_view Task4Completed = "Task4Completed"; // int, 0: flag, quest task 4 done
inline constexpr std::string_view Task5Completed = "Task5Completed"; // int, 0: flag, quest task 5 done
inline constexpr int kDefaultTaskCompleted = 0;
inline constexpr int kTaskSlots = 5;
inline constexpr std::string_view CompleteQuestNo = "CompleteQuestNo";       // int, 0: task (1 to 5) completed most recently; 0 while none
inline constexpr int kDefaultCompleteQuestNo = 0;
inline constexpr std::string_view TotalCompleteQuest = "TotalCompleteQuest"; // float, 0.0: how many tasks are done, 0 to 5
inline constexpr float kDefaultTotalCompleteQuest = 0.0f;
inline constexpr std::string_view Distance2 = "Distance2";                   // float, 0.0: progress of the distance task in slot 2 (written every frame)
inline constexpr std::string_view Distance5 = "Distance5";                   // float, 0.0: progress of the distance task in slot 5 (written every frame)
inline constexpr float kDefaultDistance = 0.0f;                              // shared by Distance2 and Distance5
inline constexpr std::string_view Task1Collected = "Task1Collected"; // int, 0: flag, the reward of quest task 1 was collected this quest day
inline constexpr std::string_view Task2Collected = "Task2Collected"; // int, 0: flag, the reward of quest task 2 was collected this quest day
inline constexpr std::string_view Task3Collected = "Task3Collected"; // int, 0: flag, the reward of quest task 3 was collected this quest day
inline constexpr std::string_view Task4Collected = "Task4Collected"; // int, 0: flag, the reward of quest task 4 was collected this quest day
inline constexpr std::string_view Task5Collected = "Task5Collected"; // int, 0: flag, the reward of quest task 5 was collected this quest day
inline constexpr int kDefaultTaskCollected = 0;
// The kill counter of a hunting task (slots 1, 3 and 4) as its quest day began; the
// task counts the kills since. A save from before these keys reads 0: lifetime totals.
inline constexpr std::string_view Task1KillsAtDayStart = "Task1KillsAtDayStart"; // int, 0: slot 1's kill counter when the day began
inline constexpr std::string_view Task3KillsAtDayStart = "Task3KillsAtDayStart"; // int, 0: slot 3's kill counter when the day began
inline constexpr std::string_view Task4KillsAtDayStart = "Task4KillsAtDayStart"; // int, 0: "AnimalsKilled" when the day began
inline constexpr int kDefaultKillsAtDayStart = 0;

// "Task1Completed" .. "Task5Completed" for slot 1..5; an empty view for any other slot.
[[nodiscard]] constexpr std::string_view taskCompletedKey(int slot) noexcept
{
    constexpr std::array<std::string_view, kTaskSlots> names{
        Task1Completed, Task2Completed, Task3Completed, Task4Completed, Task5Completed};
    return slot >= 1 && slot <= kTaskSlots ? names[static_cast<std::size_t>(slot - 1)] : std::string_view{};
}

// "Task1Collected" .. "Task5Collected" for slot 1..5; an empty view for any other slot.
[[nodiscard]] constexpr std::string_view taskCollectedKey(int slot) noexcept
{
    constexpr std::array<std::string_view, kTaskSlots> names{
        Task1Collected, Task2Collected, Task3Collected, Task4Collected, Task5Collected};
    return slot >= 1 && slot <= kTaskSlots ? names[static_cast<std::size_t>(slot - 1)] : std::string_view{};
}

// ---------------------------------------------------------------------------
// Main-menu gift chest
// ---------------------------------------------------------------------------
inline constexpr std::string_view LastChestOpen1 = "LastChestOpen1"; // text (time stamp), "0": when the gift chest was last opened

// The default of every time-stamp key ("LastChestOpen", "LastChestOpen1"): never.
inline constexpr std::string_view kDefaultTimeStamp = "0";

// ---------------------------------------------------------------------------
// Free ride and modes
// ---------------------------------------------------------------------------
inline constexpr std::string_view FreeModeBackup = "FreeModeBackup";             // int, 0: flag, just left free ride for the main menu
inline constexpr int kDefaultFreeModeBackup = 0;
inline constexpr std::string_view FreeRideFromMainMenu = "FreeRideFromMainMenu"; // int, 0: flag read by free ride; 1 when the main menu's button opened it
inline constexpr std::string_view FreeRideFromGamePlay = "FreeRideFromGamePlay"; // int, 0: flag read by free ride; 1 when a level opened it
inline constexpr int kDefaultFreeRideFrom = 0;                                   // shared by the two FreeRideFrom flags
inline constexpr std::string_view SelectedMode = "SelectedMode";                 // int, 1: game mode number read by wild animals; never written
inline constexpr int kDefaultSelectedMode = 1;

// clang-format on

// ---------------------------------------------------------------------------
// The table of fixed keys, for tools and tests (the families are not in it).
// ---------------------------------------------------------------------------
enum class Kind { Int, Float, Text };

struct KeyInfo {
    std::string_view name;
    Kind kind;
    bool hasDefault;              // false: the key is only ever written ("-")
    int intDefault = 0;           // kind Int
    float floatDefault = 0.0f;    // kind Float
    std::string_view textDefault; // kind Text
};

namespace detail {
constexpr KeyInfo intKey(std::string_view n, int d) { return {n, Kind::Int, true, d, 0.0f, {}}; }
constexpr KeyInfo floatKey(std::string_view n, float d) { return {n, Kind::Float, true, 0, d, {}}; }
constexpr KeyInfo textKey(std::string_view n, std::string_view d) { return {n, Kind::Text, true, 0, 0.0f, d}; }
constexpr KeyInfo writeOnly(std::string_view n, Kind k) { return {n, k, false, 0, 0.0f, {}}; }
} // namespace detail

inline constexpr std::array kFixedKeys{
    detail::intKey(Cash, kDefaultCash),
    detail::intKey(Diamond, kDefaultDiamond),
    detail::textKey(Name, kDefaultName),
    detail::intKey(Flag, kDefaultFlag),
    detail::intKey(Tutorial, kDefaultTutorial),
    detail::intKey(ProfileAsked, kDefaultProfileAsked),
    detail::writeOnly(HorseName, Kind::Text),
    detail::writeOnly(NameSelected, Kind::Int),
    detail::intKey(Quality, kDefaultQuality),
    detail::intKey(Sound, kDefaultSound),
    detail::floatKey(HealthGameplay, kDefaultHealthGameplay),
    detail::intKey(UpgradeHealthCash, kDefaultUpgradeHealthCash),
    detail::intKey(HealthAttribute, kDefaultHealthAttribute),
    detail::intKey(Defence, kDefaultDefence),
    detail::intKey(UpgradeDefenceCash, kDefaultUpgradeDefenceCash),
    detail::intKey(DefenceAttribute, kDefaultDefenceAttribute),
    detail::intKey(Attack, kDefaultAttack),
    detail::intKey(UpgradeAttackCash, kDefaultUpgradeAttackCash),
    detail::intKey(AttackAttribute, kDefaultAttackAttribute),
    detail::intKey(SelectedBus, kDefaultSelectedBus),
    detail::intKey(CurrentLevel, kDefaultCurrentLevel),
    detail::intKey(TotalLevels, kDefaultTotalLevels),
    detail::writeOnly(ObjectiveText, Kind::Text),
    detail::floatKey(Experience, kDefaultExperience),
    detail::floatKey(TotalExperience, kDefaultTotalExperience),
    detail::intKey(PlayerLevel, kDefaultPlayerLevel),
    detail::intKey(HuntedAnimals, kDefaultKillCounter),
    detail::intKey(AnimalsKilled, kDefaultKillCounter),
    detail::intKey(RabbitsKilled, kDefaultKillCounter),
    detail::intKey(FoxKilled, kDefaultKillCounter),
    detail::intKey(DeerKilled, kDefaultKillCounter),
    detail::intKey(IbexKilled, kDefaultKillCounter),
    detail::intKey(PigsKilled, kDefaultKillCounter),
    detail::intKey(BearKilled, kDefaultKillCounter),
    detail::intKey(DayNo, kDefaultDayNo),
    detail::textKey(LastChestOpen, kDefaultTimeStamp),
    detail::intKey(Task1Completed, kDefaultTaskCompleted),
    detail::intKey(Task2Completed, kDefaultTaskCompleted),
    detail::intKey(Task3Completed, kDefaultTaskCompleted),
    detail::intKey(Task4Completed, kDefaultTaskCompleted),
    detail::intKey(Task5Completed, kDefaultTaskCompleted),
    detail::intKey(CompleteQuestNo, kDefaultCompleteQuestNo),
    detail::floatKey(TotalCompleteQuest, kDefaultTotalCompleteQuest),
    detail::floatKey(Distance2, kDefaultDistance),
    detail::floatKey(Distance5, kDefaultDistance),
    detail::intKey(Task1Collected, kDefaultTaskCollected),
    detail::intKey(Task2Collected, kDefaultTaskCollected),
    detail::intKey(Task3Collected, kDefaultTaskCollected),
    detail::intKey(Task4Collected, kDefaultTaskCollected),
    detail::intKey(Task5Collected, kDefaultTaskCollected),
    detail::intKey(Task1KillsAtDayStart, kDefaultKillsAtDayStart),
    detail::intKey(Task3KillsAtDayStart, kDefaultKillsAtDayStart),
    detail::intKey(Task4KillsAtDayStart, kDefaultKillsAtDayStart),
    detail::textKey(LastChestOpen1, kDefaultTimeStamp),
    detail::intKey(FreeModeBackup, kDefaultFreeModeBackup),
    detail::intKey(FreeRideFromMainMenu, kDefaultFreeRideFrom),
    detail::intKey(FreeRideFromGamePlay, kDefaultFreeRideFrom),
    detail::intKey(SelectedMode, kDefaultSelectedMode),
};

// The fixed key of that exact text, or nullptr.
[[nodiscard]] const KeyInfo* findFixedKey(std::string_view name) noexcept;

} // namespace wm::keys
