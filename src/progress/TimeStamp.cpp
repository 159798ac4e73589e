#include "progress/TimeStamp.h"

#include "platform/core/Store.h"
#include "progress/Keys.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <system_error>

namespace wm::timestamp {

namespace {

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar
// (H. Hinnant's days_from_civil, shifted to year 1). Requires year >= 1.
constexpr std::int64_t daysFromYear1(std::int64_t y, unsigned m, unsigned d) noexcept {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);                // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
    const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysSince1970 + 719162;
}

static_assert(daysFromYear1(1, 1, 1) == 0);
static_assert(daysFromYear1(1970, 1, 1) == 719162);
static_assert(daysFromYear1(2000, 3, 1) == 730179);

} // namespace

std::uint64_t ticksFromCivil(int year, int month, int day, int hour, int minute, int second) noexcept {
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) {
        return 0;
    }
    const std::int64_t days = daysFromYear1(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t seconds = days * 86'400 + std::int64_t{hour} * 3'600 + std::int64_t{minute} * 60 + second;
    return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds) * kTicksPerSecond;
}

std::uint64_t localTicksNow() noexcept {
    using namespace std::chrono;
    // Split the system clock into whole seconds (for the calendar) and the ticks
    // below a second, so no precision is lost. floor keeps the split right for
    // times before 1970 too.
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const auto subTicks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch - wholeSeconds);

    const std::time_t t = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
#if defined(_WIN32)
    const bool ok = localtime_s(&local, &t) == 0;
#else
    tzset(); // localtime_r need not look at TZ again; this makes it follow changes
    const bool ok = localtime_r(&t, &local) != nullptr;
#endif
    if (!ok) {
        // No local calendar (cannot happen with glibc for present-day times): UTC.
        return kUnixEpochTicks + static_cast<std::uint64_t>(wholeSeconds.count()) * kTicksPerSecond +
               static_cast<std::uint64_t>(subTicks.count());
    }
    return ticksFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec) +
           static_cast<std::uint64_t>(subTicks.count());
}

std::string format(std::uint64_t ticks) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, ticks);
    return std::string(digits, result.ptr);
}

std::uint64_t parse(std::string_view text) noexcept {
    if (text.empty()) {
        return kNever;
    }
    std::uint64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars on an unsigned type takes no sign, no blanks and no prefix; it
    // reports overflow as result_out_of_range.
    const auto result = std::from_chars(first, last, value, 10);
    if (result.ec != std::errc{} || result.ptr != last) {
        return kNever;
    }
    return value;
}

void write(Store& store, std::string_view key, std::uint64_t ticks) { store.setText(key, format(ticks)); }

std::uint64_t writeNow(Store& store, std::string_view key, const LocalClock& clock) {
    const std::uint64_t now = clock.nowTicks();
    write(store, key, now);
    return now;
}

std::uint64_t read(const Store& store, std::string_view key) {
    return parse(store.getText(key, keys::kDefaultTimeStamp));
}

} // namespace wm::timestamp
