/*
 * Reads a saved int, adds to it in 64-bit arithmetic and writes the clamped result back.
 */
#include "progress/StoredInt.h"

#include <cstdint>
#include <limits>

#include "platform/core/Store.h"

namespace wm {

int saturatingAdd(int a, int b) noexcept {
    // Widening `a` first makes the addition 64-bit, so two ints cannot overflow before the range
    // checks.
    std::int64_t sum = std::int64_t{a} + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int addToInt(Store& store, std::string_view key, int fallback, int amount) {
    int total = saturatingAdd(store.getInt(key, fallback), amount);
    store.setInt(key, total);
    return total;
}

} // namespace wm
