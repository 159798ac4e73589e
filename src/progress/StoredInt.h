#pragma once

// Adding to a saved whole number (coins, diamonds, counters, levels, prices): the sum
// stops at the largest and the smallest int instead of wrapping round, so 2147483000
// coins and a 1000-coin reward make 2147483647, never a debt.

#include <string_view>

namespace wm {

class Store;

// a + b, kept within the range of int.
[[nodiscard]] int saturatingAdd(int a, int b) noexcept;

// Stores the value under `key` (read with `fallback`) plus `amount`, kept within the
// range of int, and returns what was stored.
int addToInt(Store& store, std::string_view key, int fallback, int amount);

} // namespace wm
