/*
 * Pins the names, kinds and defaults under which progress is saved. The key builders are checked
 * against literal texts, and the table of fixed keys against a second list written out here, so a
 * change in Keys.h shows up as a failure instead of as saves that no longer load. The uniqueness
 * test completes the comparison of the two lists: equal sizes, each expected key found and no
 * duplicates together mean that they hold the same keys.
 */
#include "progress/Keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace wm {
namespace {

using keys::Kind;

TEST(ProgressKeys, HorseStatusFamilyJoinsDecimalDigits) {
    EXPECT_EQ(keys::busStatusKey(2), "Bus2Status");
    EXPECT_EQ(keys::busStatusKey(3), "Bus3Status");
    EXPECT_EQ(keys::busStatusKey(4), "Bus4Status");
    EXPECT_EQ(keys::busStatusKey(5), "Bus5Status");
    EXPECT_EQ(keys::busStatusKey(6), "Bus6Status");
    EXPECT_EQ(keys::busStatusKey(10), "Bus10Status"); // no padding, no leading zeros
}

TEST(ProgressKeys, SkillLockedFamily) {
    EXPECT_EQ(keys::skillLockedKey(2), "SkillLocked2");
    EXPECT_EQ(keys::skillLockedKey(12), "SkillLocked12");
}

TEST(ProgressKeys, LevelOfAModeFamily) {
    EXPECT_EQ(keys::modeLevelKey(1), "CurrentLevel1");
    EXPECT_EQ(keys::modeLevelKey(12), "CurrentLevel12");
}

TEST(ProgressKeys, TaskFlags) {
    EXPECT_EQ(keys::taskCompletedKey(1), "Task1Completed");
    EXPECT_EQ(keys::taskCompletedKey(2), "Task2Completed");
    EXPECT_EQ(keys::taskCompletedKey(3), "Task3Completed");
    EXPECT_EQ(keys::taskCompletedKey(4), "Task4Completed");
    EXPECT_EQ(keys::taskCompletedKey(5), "Task5Completed");
    // Tasks run from 1 to 5. The numbers on either side give an empty text rather than a key such
    // as "Task6Completed", under which something could be stored by mistake.
    EXPECT_TRUE(keys::taskCompletedKey(0).empty());
    EXPECT_TRUE(keys::taskCompletedKey(6).empty());
    // Holds at compile time, so the builder must stay constexpr and must give the same text as the
    // named constant.
    static_assert(keys::taskCompletedKey(3) == keys::Task3Completed);
    EXPECT_EQ(keys::taskCollectedKey(1), "Task1Collected");
    EXPECT_EQ(keys::taskCollectedKey(5), "Task5Collected");
    EXPECT_TRUE(keys::taskCollectedKey(0).empty());
    EXPECT_TRUE(keys::taskCollectedKey(6).empty());
}

// Every fixed key as saved games hold it. The texts are a file format: renaming one
// would lose players' progress, so this list pins them independently of Keys.h.
struct Expected {
    // Matched exactly, including case: "totalLevels" starts with a small letter.
    const char* name;
    Kind kind;
    // Written as text whatever the kind, so that one column serves integers, floats and texts;
    // defaultText() brings the table's value into the same form.
    const char* defaultValue; // nullptr: "-" (only ever written)
};

const Expected kSavedKeys[] = {
    {"Cash", Kind::Int, "0"},
    {"Diamond", Kind::Int, "0"},
    {"Name", Kind::Text, "abc"},
    {"Flag", Kind::Int, "0"},
    {"Tutorial", Kind::Int, "0"},
    {"ProfileAsked", Kind::Int, "0"},
    {"HorseName", Kind::Text, nullptr},
    {"NameSelected", Kind::Int, nullptr},
    {"Quality", Kind::Int, "1"},
    {"Sound", Kind::Int, "0"},
    {"HealthGameplay", Kind::Float, "100"},
    {"UpgradeHealthCash", Kind::Int, "100"},
    {"HealthAttribute", Kind::Int, "1"},
    {"Defence", Kind::Int, "5"},
    {"UpgradeDefenceCash", Kind::Int, "100"},
    {"DefenceAttribute", Kind::Int, "1"},
    {"Attack", Kind::Int, "10"},
    {"UpgradeAttackCash", Kind::Int, "100"},
    {"AttackAttribute", Kind::Int, "1"},
    {"SelectedBus", Kind::Int, "1"},
    {"CurrentLevel", Kind::Int, "1"},
    {"totalLevels", Kind::Int, "1"},
    {"ObjectiveText", Kind::Text, nullptr},
    {"Experience", Kind::Float, "0"},
    {"TotalExperience", Kind::Float, "1000"},
    {"PlayerLevel", Kind::Int, "1"},
    {"HuntedAnimals", Kind::Int, "0"},
    {"AnimalsKilled", Kind::Int, "0"},
    {"RabbitsKilled", Kind::Int, "0"},
    {"FoxKilled", Kind::Int, "0"},
    {"DeerKilled", Kind::Int, "0"},
    {"IbexKilled", Kind::Int, "0"},
    {"PigsKilled", Kind::Int, "0"},
    {"BearKilled", Kind::Int, "0"},
    {"DayNo", Kind::Int, "1"},
    {"LastChestOpen", Kind::Text, "0"},
    {"Task1Completed", Kind::Int, "0"},
    {"Task2Completed", Kind::Int, "0"},
    {"Task3Completed", Kind::Int, "0"},
    {"Task4Completed", Kind::Int, "0"},
    {"Task5Completed", Kind::Int, "0"},
    {"CompleteQuestNo", Kind::Int, "0"},
    {"TotalCompleteQuest", Kind::Float, "0"},
    {"Distance2", Kind::Float, "0"},
    {"Distance5", Kind::Float, "0"},
    {"Task1Collected", Kind::Int, "0"},
    {"Task2Collected", Kind::Int, "0"},
    {"Task3Collected", Kind::Int, "0"},
    {"Task4Collected", Kind::Int, "0"},
    {"Task5Collected", Kind::Int, "0"},
    {"Task1KillsAtDayStart", Kind::Int, "0"},
    {"Task3KillsAtDayStart", Kind::Int, "0"},
    {"Task4KillsAtDayStart", Kind::Int, "0"},
    {"LastChestOpen1", Kind::Text, "0"},
    {"FreeModeBackup", Kind::Int, "0"},
    {"FreeRideFromMainMenu", Kind::Int, "0"},
    {"FreeRideFromGamePlay", Kind::Int, "0"},
    {"SelectedMode", Kind::Int, "1"},
};

// Gives a key's default in the form used by kSavedKeys, reading only the field that belongs to its
// kind.
std::string defaultText(const keys::KeyInfo& info) {
    switch (info.kind) {
    case Kind::Int: return std::to_string(info.intDefault);
    case Kind::Float: {
        // std::to_string(100.0f) would give "100.000000", so a float goes through int to become
        // "100". The check below fails for a default with a fraction, such as 0.5, which would
        // otherwise be cut to 0 without notice.
        const auto whole = static_cast<int>(info.floatDefault);
        EXPECT_EQ(static_cast<float>(whole), info.floatDefault) << info.name;
        return std::to_string(whole);
    }
    case Kind::Text: return std::string(info.textDefault);
    }
    // Reached only if the kind is none of the three; the empty text then matches no expected
    // default.
    return {};
}

TEST(ProgressKeys, FixedKeysKeepTheirSavedTextsKindsAndDefaults) {
    // The loop below walks only the expected keys, so it would not notice one added to Keys.h
    // alone. The equal sizes catch that.
    ASSERT_EQ(keys::kFixedKeys.size(), std::size(kSavedKeys));
    for (const Expected& expected : kSavedKeys) {
        const keys::KeyInfo* info = keys::findFixedKey(expected.name);
        ASSERT_NE(info, nullptr) << expected.name;
        EXPECT_EQ(info->name, expected.name);
        EXPECT_EQ(info->kind, expected.kind) << expected.name;
        // A key that is only ever written has no default, and a null in the list stands for that.
        EXPECT_EQ(info->hasDefault, expected.defaultValue != nullptr) << expected.name;
        if (expected.defaultValue != nullptr) {
            EXPECT_EQ(defaultText(*info), expected.defaultValue) << expected.name;
        }
    }
}

TEST(ProgressKeys, FixedKeysAreUniqueAndApartFromTheFamilies) {
    std::set<std::string_view> names;
    for (const keys::KeyInfo& info : keys::kFixedKeys) {
        // insert() reports false in `second` when the name is already in the set, so the message
        // names the key that appears twice.
        EXPECT_TRUE(names.insert(info.name).second) << "duplicate " << info.name;
    }
    for (int horse = keys::kFirstBuyableHorse; horse <= keys::kLastHorse; ++horse) {
        // A built key equal to a fixed one would make two different values share one entry in the
        // store.
        EXPECT_EQ(names.count(keys::busStatusKey(horse)), 0u);
    }
    EXPECT_EQ(names.count(keys::skillLockedKey(2)), 0u);
    EXPECT_EQ(keys::findFixedKey("cash"), nullptr); // case-sensitive
    // The constant is called TotalLevels but its text is "totalLevels", so a lookup by the
    // constant's name must find nothing.
    EXPECT_EQ(keys::findFixedKey("TotalLevels"), nullptr);
}

TEST(ProgressKeys, NamedDefaults) {
    EXPECT_EQ(keys::kDefaultCurrentLevel, 1);
    EXPECT_EQ(keys::kDefaultTotalLevels, 1);
    EXPECT_EQ(keys::kDefaultHealthGameplay, 100.0f);
    EXPECT_EQ(keys::kDefaultTotalExperience, 1000.0f);
    EXPECT_EQ(keys::kDefaultName, "abc");
    EXPECT_EQ(keys::kDefaultSelectedMode, 1);
    EXPECT_EQ(keys::kDefaultQuality, 1);
    EXPECT_EQ(keys::kDefaultSelectedBus, 1);
    // The time stamp's default is the text "0", not a number, since chest times are saved as text.
    EXPECT_EQ(keys::kDefaultTimeStamp, "0");
    EXPECT_EQ(keys::TotalLevels, "totalLevels");
}

} // namespace
} // namespace wm
