/*
 * Checks the store that keeps its values in memory: what a read gives for a missing key or another
 * kind, which writes are refused, and which ones mark a key as unsaved. Most tests write through
 * the setters and then look both at the typed getters, which fall back, and at find(), which shows
 * the kind actually held. The last test counts calls of operator new around a loop of reads and
 * writes, so it depends on the counting allocator linked into this program.
 */
#include "platform/core/MemoryStore.h"

#include "AllocationCounter.h"
#include "progress/Keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace wm {
namespace {

TEST(MemoryStore, EmptyStoreYieldsTheDefaultOfEveryKind) {
    MemoryStore memory;
    // Read through a const reference to the base class, so the getters, find() and keys() must
    // stay const and part of Store.
    const Store& store = memory;
    EXPECT_EQ(store.getInt("Missing", 7), 7);
    EXPECT_EQ(store.getFloat("Missing", 2.5f), 2.5f);
    EXPECT_EQ(store.getText("Missing", "abc"), "abc");
    // A read that names no default yields 0 / empty text.
    EXPECT_EQ(store.getInt("Missing"), 0);
    EXPECT_EQ(store.getFloat("Missing"), 0.0f);
    EXPECT_EQ(store.getText("Missing"), "");
    // A getter cannot tell a missing key from a stored value equal to its fallback; find() can, by
    // returning no value.
    EXPECT_FALSE(store.find("Missing").has_value());
    EXPECT_TRUE(store.keys().empty());
}

TEST(MemoryStore, FirstLaunchReadsEveryKeysDefault) {
    MemoryStore store;
    for (const keys::KeyInfo& info : keys::kFixedKeys) {
        // A key that is only written has no default to compare with.
        if (!info.hasDefault) {
            continue;
        }
        switch (info.kind) {
        case keys::Kind::Int: EXPECT_EQ(store.getInt(info.name, info.intDefault), info.intDefault) << info.name; break;
        case keys::Kind::Float:
            EXPECT_EQ(store.getFloat(info.name, info.floatDefault), info.floatDefault) << info.name;
            break;
        case keys::Kind::Text:
            EXPECT_EQ(store.getText(info.name, info.textDefault), info.textDefault) << info.name;
            break;
        }
    }
    EXPECT_EQ(store.getText(keys::Name, keys::kDefaultName), "abc");
    EXPECT_EQ(store.getFloat(keys::TotalExperience, keys::kDefaultTotalExperience), 1000.0f);
    EXPECT_EQ(store.getInt(keys::SelectedMode, keys::kDefaultSelectedMode), 1);
    EXPECT_EQ(store.getInt(keys::busStatusKey(2), keys::kDefaultBusStatus), 0);
    // If a read stored its fallback, these defaults would later be saved as though the player had
    // earned them.
    EXPECT_EQ(store.size(), 0u); // reading creates nothing
}

TEST(MemoryStore, ValuesOfEachKind) {
    MemoryStore store;
    store.setInt(keys::Cash, 1250);
    store.setFloat(keys::HealthGameplay, 120.5f);
    store.setText(keys::Name, "Rider");
    EXPECT_EQ(store.getInt(keys::Cash), 1250);
    EXPECT_EQ(store.getFloat(keys::HealthGameplay, 100.0f), 120.5f);
    EXPECT_EQ(store.getText(keys::Name, "abc"), "Rider");
    // StoredValue compares the kind as well as the value, so an integer saved as a float would
    // fail here.
    EXPECT_EQ(store.find(keys::Cash), StoredValue(1250));
    EXPECT_EQ(store.find(keys::HealthGameplay), StoredValue(120.5f));
    EXPECT_EQ(store.find(keys::Name), StoredValue(std::string("Rider")));

    store.setInt(keys::Cash, -3);
    EXPECT_EQ(store.getInt(keys::Cash), -3);
    store.setText(keys::Name, "");
    EXPECT_EQ(store.getText(keys::Name, "abc"), ""); // an empty text is a value, not absence
}

TEST(MemoryStore, ANumberThatIsNotFiniteIsRefusedAndTheKeyKeepsWhatItHeld) {
    std::ostringstream log;
    MemoryStore store(log);
    store.setFloat(keys::Experience, 3.5f);
    store.setInt(keys::Cash, 7);
    // Flushed first so that the check of hasUnsavedChanges() below sees only what the refused
    // writes do.
    store.flush();
    for (const float bad : {std::nanf(""), HUGE_VALF, -HUGE_VALF}) {
        store.setFloat(keys::Experience, bad);
        store.setFloat(keys::Cash, bad);      // a key of another kind
        store.setFloat(keys::Distance5, bad); // an absent key
    }
    EXPECT_EQ(store.find(keys::Experience), StoredValue(3.5f));
    EXPECT_EQ(store.find(keys::Cash), StoredValue(7));
    EXPECT_FALSE(store.find(keys::Distance5).has_value());
    EXPECT_FALSE(store.hasUnsavedChanges());
    const std::string lines = log.str();
    // Three bad numbers, each tried on three keys, give nine lines: each refusal is reported, even
    // a repeated one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 9) << lines;
    // The line names the value that stays. Here that is the integer 7, although the refused write
    // was a float.
    EXPECT_NE(lines.find(R"(refused to store -inf under "Cash" (only finite numbers are saved); keeping 7)"),
              std::string::npos)
        << lines;

    // The refusal must test for finite numbers and not for a size limit, or this value would be
    // lost.
    store.setFloat(keys::Experience, 3.4028235e38f); // the largest float is a number like any other
    EXPECT_EQ(store.getFloat(keys::Experience), 3.4028235e38f);
}

TEST(MemoryStore, KeysAreCaseSensitiveAndExact) {
    MemoryStore store;
    store.setInt("Cash", 5);
    EXPECT_EQ(store.getInt("cash", 1), 1);
    EXPECT_EQ(store.getInt("Cash ", 1), 1);
    EXPECT_EQ(store.getInt("Cash", 1), 5);
    // The length is given because a std::string made from the literal alone would stop at the NUL
    // and hold "Ca".
    const std::string withNul("Ca\0sh", 5);
    store.setInt(withNul, 9);
    EXPECT_EQ(store.getInt(withNul), 9);
    // A store that cut keys at the NUL would return 9 here.
    EXPECT_EQ(store.getInt("Ca"), 0);
}

TEST(MemoryStore, ReadingAnotherKindYieldsTheFallback) {
    MemoryStore store;
    store.setInt(keys::CurrentLevel, 3);
    // Kinds are not converted into each other: the stored integer 3 is not read as 3.0, nor the
    // text "123" below as a number. The caller gets the fallback, as if the key were missing.
    EXPECT_EQ(store.getFloat(keys::CurrentLevel, 9.5f), 9.5f);
    EXPECT_EQ(store.getText(keys::CurrentLevel, "x"), "x");
    EXPECT_EQ(store.getFloat(keys::CurrentLevel), 0.0f);

    store.setFloat(keys::Distance2, 12.0f);
    EXPECT_EQ(store.getInt(keys::Distance2, 4), 4);
    store.setText(keys::LastChestOpen, "123");
    EXPECT_EQ(store.getInt(keys::LastChestOpen, 6), 6);
}

TEST(MemoryStore, WritingAnotherKindReplacesValueAndKind) {
    MemoryStore store;
    store.setInt("Mixed", 1);
    store.setText("Mixed", "one");
    EXPECT_EQ(store.getInt("Mixed", -1), -1);
    EXPECT_EQ(store.getText("Mixed"), "one");
    store.setFloat("Mixed", 1.5f);
    EXPECT_EQ(store.getText("Mixed", "none"), "none");
    EXPECT_EQ(store.find("Mixed"), StoredValue(1.5f));
    store.setInt("Mixed", 2);
    EXPECT_EQ(store.find("Mixed"), StoredValue(2));
    // The kind is part of the value and not of the key, so four writes of three kinds leave one
    // entry.
    EXPECT_EQ(store.size(), 1u);
}

TEST(MemoryStore, KeysAreSortedAndClearRemovesAll) {
    MemoryStore store;
    store.setInt("b", 1);
    store.setInt("a", 1);
    store.setText("c", "x");
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "b", "c"}));
    store.clear();
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(store.getInt("a", 4), 4);
}

TEST(MemoryStore, DirtyMarks) {
    MemoryStore store;
    EXPECT_FALSE(store.hasUnsavedChanges());
    store.setInt("a", 1);
    store.setFloat("b", 2.0f);
    store.setText("c", "x");
    EXPECT_EQ(store.dirtyCount(), 3u);
    store.setInt("a", 5);
    // Counts keys and not writes: "a" was written twice and still counts once.
    EXPECT_EQ(store.dirtyCount(), 3u);
    store.flush();
    EXPECT_EQ(store.dirtyCount(), 0u);
    EXPECT_FALSE(store.hasUnsavedChanges());

    // Writing the value that is held changes nothing.
    store.setInt("a", 5);
    store.setFloat("b", 2.0f);
    store.setText("c", "x");
    EXPECT_EQ(store.dirtyCount(), 0u);
    // ...but -0.0 over 0.0, or a new kind, does.
    store.setFloat("b", 0.0f);
    store.flush();
    // The two zeros are equal under ==, so the store has to tell them apart in another way, or the
    // sign would never be saved.
    store.setFloat("b", -0.0f);
    EXPECT_EQ(store.dirtyCount(), 1u);
    store.setFloat("a", 5.0f);
    // "b" with its new sign and "a" with its new kind. The number 5 itself has not changed, but
    // the kind is saved too.
    EXPECT_EQ(store.dirtyCount(), 2u);

    store.flush();
    store.clear();
    // No key is left to be marked, yet emptying the store is a change that a flush still has to
    // carry out.
    EXPECT_TRUE(store.hasUnsavedChanges());
    store.flush();
    EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST(MemoryStore, ReadsAndWritesOfExistingKeysAllocateNothing) {
    MemoryStore memory;
    Store& store = memory;
    // Keys longer than the small-string buffer, so that a std::string made from
    // them would have to allocate.
    const std::string_view intKey = keys::UpgradeDefenceCash;
    const std::string_view floatKey = keys::TotalCompleteQuest;
    const std::string_view textKey = "ALongTimeStampKeyName";
    // The first write of a key may allocate its entry and its text, so all three are made before
    // counting starts.
    store.setInt(intKey, 1);
    store.setFloat(floatKey, 1.0f);
    store.setText(textKey, "638396640000000000123"); // longer than the small buffer too

    const long before = test::allocationCount();
    int sum = 0;
    float total = 0;
    for (int i = 0; i < 100; ++i) {
        store.setInt(intKey, i);
        store.setFloat(floatKey, static_cast<float>(i));
        // Both texts have 21 characters, like the first one, so they fit the memory the stored
        // string already owns. A longer text could force an allocation.
        store.setText(textKey, i % 2 ? "638396640000000000999" : "638396640000000000000");
        sum += store.getInt(intKey);
        total += store.getFloat(floatKey);
    }
    // Taken before any EXPECT runs, so that what the test framework allocates is not counted.
    const long after = test::allocationCount();
    EXPECT_EQ(after - before, 0) << "allocations during 300 writes and 200 reads";
    // 0 + 1 + ... + 99 = 4950, which shows that each read returned the value written just before
    // it.
    EXPECT_EQ(sum, 4950);
    EXPECT_EQ(total, 4950.0f);
}

} // namespace
} // namespace wm
