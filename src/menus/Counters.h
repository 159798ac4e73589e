#pragma once

#include <limits>
#include <string_view>

#include "platform/core/Store.h"

namespace wm {

// a + b for the whole numbers the game stores (coins, diamonds, levels, prices): a sum
// beyond the range of int stops at its end instead of wrapping round.
[[nodiscard]] constexpr int saturatingAdd(int a, int b) noexcept {
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Adds `amount` to the stored counter `key` (read with `fallback`), saturating, writes the
// sum and returns it.
inline int addToCounter(Store& store, std::string_view key, int fallback, int amount) {
    int sum = saturatingAdd(store.getInt(key, fallback), amount);
    store.setInt(key, sum);
    return sum;
}

} // namespace wm
