/*
 * Checks that addToInt stops at the ends of int instead of overflowing, and that the sum it
 * returns is also the one left in the store.
 */
#include "progress/StoredInt.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/core/MemoryStore.h"

namespace wm {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(StoredInt, SumsStopAtTheEndsOfTheIntRange) {
    struct Case {
        std::optional<int> stored; // nothing: the key is missing and the fallback counts
        int amount;
        int expected;
    };
    // 2147483000 + 1000 would be 2147484000, past the largest int 2147483647, so kMax is expected;
    // kMin + 5 - 10 would land 5 below the smallest int, so kMin is.
    const Case cases[] = {
        {std::nullopt, 100, 107}, // fallback 7
        {1500, 50, 1550},         {1500, -2000, -500},  {2147483000, 1000, kMax}, {kMax, 1, kMax},
        {kMax, kMax, kMax},       {kMax, -1, kMax - 1}, {kMin + 5, -10, kMin},    {kMin, kMin, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + (c.stored ? std::to_string(*c.stored) : "nothing") + " plus " +
                     std::to_string(c.amount));
        MemoryStore store;
        if (c.stored) store.setInt("Cash", *c.stored);
        EXPECT_EQ(addToInt(store, "Cash", 7, c.amount), c.expected);
        EXPECT_EQ(store.getInt("Cash"), c.expected);
    }
}

} // namespace
} // namespace wm
