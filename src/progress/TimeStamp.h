#pragma once

// Time stamps of the saved progress: an unsigned 64-bit count of
// 100-nanosecond ticks of the device's local date and time since midnight at the
// start of 1 January of year 1 (proleptic Gregorian calendar), stored as decimal
// text without sign, separators or leading zeros. "0" means never: a timer measured
// from it counts as long expired. Elapsed time is taken in unsigned 64-bit
// arithmetic, so a stamp later than the clock (the clock was set back) wraps to a
// huge value and that timer counts as expired too; this is intended.

#include "platform/core/Services.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wm {
class Store;
}

namespace wm::timestamp {

inline constexpr std::uint64_t kTicksPerSecond = 10'000'000; // 100 ns ticks
inline constexpr std::uint64_t kTicksPerMillisecond = 10'000;
inline constexpr std::uint64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// The tick count of 1970-01-01 00:00 (719162 days after 0001-01-01).
inline constexpr std::uint64_t kUnixEpochTicks = 621'355'968'000'000'000ULL;
// The stored value that means "never".
inline constexpr std::uint64_t kNever = 0;

// Ticks of a local calendar date and time (month 1-12, day 1-31; hour, minute,
// second as on a clock face, second may be 60 for a leap second). Years before 1
// are not representable and give 0.
[[nodiscard]] std::uint64_t ticksFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0) noexcept;

// The local date and time now, as ticks (the local time zone of the process,
// including daylight saving time; re-reads the TZ variable on each call).
[[nodiscard]] std::uint64_t localTicksNow() noexcept;

// Decimal digits, no sign, no leading zeros; "0" for 0.
[[nodiscard]] std::string format(std::uint64_t ticks);

// The number that `text` holds in decimal digits. Empty text, any character that
// is not a digit (signs and blanks included) and values above 2^64-1 give 0 (never).
// Never throws.
[[nodiscard]] std::uint64_t parse(std::string_view text) noexcept;

// Whole milliseconds from `stored` to `now`: (now - stored) in unsigned 64-bit
// arithmetic, divided by 10000 with the remainder dropped. Wraps (huge) when
// stored > now.
[[nodiscard]] constexpr std::uint64_t elapsedMilliseconds(std::uint64_t now, std::uint64_t stored) noexcept {
    return (now - stored) / kTicksPerMillisecond;
}

// Stores `ticks` as text under `key`.
void write(Store& store, std::string_view key, std::uint64_t ticks);
// Stores the clock's time now under `key` and returns it (for the component's own timer field).
std::uint64_t writeNow(Store& store, std::string_view key, const LocalClock& clock);
// Reads the text under `key` with the default "0" and parses it.
[[nodiscard]] std::uint64_t read(const Store& store, std::string_view key);

} // namespace wm::timestamp

namespace wm {

// The device's local clock (LocalClock of the platform services): localTicksNow().
class SystemLocalClock final : public LocalClock {
public:
    [[nodiscard]] std::uint64_t nowTicks() const override { return timestamp::localTicksNow(); }
};

} // namespace wm
