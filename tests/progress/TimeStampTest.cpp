/*
 * Pins down time stamps counted in 100 ns ticks from 1 January of year 1 and stored as decimal
 * text. The tests go from pure conversions to readings of the real clock, where ScopedTimeZone
 * sets the zone and utcTicksNow gives an independent reference, and then to elapsed time and the
 * store helpers. Where an exact stamp is needed it comes from a civil date or a FixedClock, since
 * time passes between two real readings.
 */
#include "progress/TimeStamp.h"

#include "platform/core/MemoryStore.h"
#include "progress/Keys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace wm {
namespace {

namespace ts = timestamp;
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

TEST(TimeStamp, FormatIsPlainDecimal) {
    EXPECT_EQ(ts::format(0), "0");
    EXPECT_EQ(ts::format(7), "7");
    EXPECT_EQ(ts::format(1234567890), "1234567890");
    EXPECT_EQ(ts::format(638396640000000000ULL), "638396640000000000");
    EXPECT_EQ(ts::format(kMax), "18446744073709551615");
}

TEST(TimeStamp, ParseReadsDecimalDigits) {
    EXPECT_EQ(ts::parse("0"), 0u);
    EXPECT_EQ(ts::parse("42"), 42u);
    EXPECT_EQ(ts::parse("638396640000000000"), 638396640000000000ULL);
    EXPECT_EQ(ts::parse("18446744073709551615"), kMax);
    EXPECT_EQ(ts::parse("007"), 7u);
}

TEST(TimeStamp, ParseGivesNeverForAnythingElse) {
    // The second text is kMax + 1, the first number that no longer fits 64 bits. The last one is a
    // superscript one in UTF-8, which must not pass for an ASCII digit.
    for (const char* text : {"", "18446744073709551616", "99999999999999999999999", "-1", "+1", " 1", "1 ", "12a",
                             "abc", "0x10", "1.5", "1e9", "\xC2\xB9"}) {
        EXPECT_EQ(ts::parse(text), ts::kNever) << '"' << text << '"';
    }
}

TEST(TimeStamp, FormatParseRoundTrip) {
    for (std::uint64_t v : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{9}, std::uint64_t{10},
                            ts::kUnixEpochTicks, kMax - 1, kMax}) {
        EXPECT_EQ(ts::parse(ts::format(v)), v);
    }
}

TEST(TimeStamp, CivilDatesCountFromYearOne) {
    EXPECT_EQ(ts::ticksFromCivil(1, 1, 1), 0u);
    EXPECT_EQ(ts::ticksFromCivil(1, 1, 2), ts::kTicksPerDay);
    EXPECT_EQ(ts::ticksFromCivil(1970, 1, 1), ts::kUnixEpochTicks);
    // The same counts as .NET's DateTime(…).Ticks.
    EXPECT_EQ(ts::ticksFromCivil(2000, 1, 1), 630822816000000000ULL);
    EXPECT_EQ(ts::ticksFromCivil(2024, 1, 1), 638396640000000000ULL);
    // 31 days of January and 28 of February are 59 days after the line above, plus 86,399 seconds:
    // 638396640000000000 + 50976000000000 + 863990000000.
    EXPECT_EQ(ts::ticksFromCivil(2024, 2, 29, 23, 59, 59), 638448479990000000ULL);
    EXPECT_EQ(ts::ticksFromCivil(2024, 3, 1) - ts::ticksFromCivil(2024, 2, 28), 2 * ts::kTicksPerDay); // leap year
    EXPECT_EQ(ts::ticksFromCivil(2100, 3, 1) - ts::ticksFromCivil(2100, 2, 28), 1 * ts::kTicksPerDay); // not one
    EXPECT_EQ(ts::ticksFromCivil(9999, 12, 31, 23, 59, 59), 3155378975990000000ULL);
    // Year 0 lies before the first day of the count; the result stays at 0 instead of wrapping to
    // a huge unsigned number.
    EXPECT_EQ(ts::ticksFromCivil(0, 1, 1), 0u);
}

// Sets TZ for the life of the object and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string at once, because the setenv below may invalidate the pointer
            // that getenv returned.
            old_ = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Each change of TZ needs a tzset, or the C library may go on using the zone it read before.
    ~ScopedTimeZone() {
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty when TZ was not set at all, which is not the same as set to an empty text: the
    // destructor then unsets it.
    std::optional<std::string> old_;
};

// Takes system_clock in units of 1/10,000,000 s, one tick each, and moves the start from 1970 to
// year 1. It doesn't depend on TZ, so it can serve as the reference for the local time.
std::uint64_t utcTicksNow() {
    using namespace std::chrono;
    const auto since =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch());
    return ts::kUnixEpochTicks + static_cast<std::uint64_t>(since.count());
}

// When a is before b the unsigned difference wraps, and the cast to a signed type turns it back
// into the negative distance. Zones west of UTC need this. The division drops the part below a
// second.
std::int64_t secondsBetween(std::uint64_t a, std::uint64_t b) {
    return (static_cast<std::int64_t>(a - b)) / static_cast<std::int64_t>(ts::kTicksPerSecond);
}

TEST(TimeStamp, LocalTicksNowFollowsTheLocalTimeZone) {
    {
        ScopedTimeZone zone("UTC0");
        // With no offset from UTC the local reading must fall between the two readings around it;
        // equal values are allowed, as the clock may not move between calls.
        const std::uint64_t before = utcTicksNow();
        const std::uint64_t local = ts::localTicksNow();
        const std::uint64_t after = utcTicksNow();
        EXPECT_LE(before, local);
        EXPECT_LE(local, after);
    }
    {
        // POSIX TZ: "XYZ-3" is three hours east of UTC.
        ScopedTimeZone zone("XYZ-3");
        const std::int64_t offset = secondsBetween(ts::localTicksNow(), utcTicksNow());
        // The two readings are taken at slightly different moments and the difference is cut to
        // whole seconds, hence the tolerance.
        EXPECT_NEAR(static_cast<double>(offset), 3 * 3600.0, 2.0);
    }
    {
        // POSIX counts hours west of UTC as positive, so this zone is 5.5 hours behind and the
        // expected offset is -19,800 s.
        ScopedTimeZone zone("ABC+5:30");
        const std::int64_t offset = secondsBetween(ts::localTicksNow(), utcTicksNow());
        EXPECT_NEAR(static_cast<double>(offset), -5.5 * 3600.0, 2.0);
    }
}

TEST(TimeStamp, LocalTicksNowHasSubSecondTicks) {
    // Over a few readings at least one is not a whole second (100 ns resolution).
    bool fraction = false;
    // One reading may fall on a whole second by chance, so the loop tries up to 20 times and stops
    // at the first fraction.
    for (int i = 0; i < 20 && !fraction; ++i) {
        fraction = ts::localTicksNow() % ts::kTicksPerSecond != 0;
    }
    EXPECT_TRUE(fraction);
}

TEST(TimeStamp, ElapsedIsWholeMilliseconds) {
    const std::uint64_t stored = ts::ticksFromCivil(2024, 5, 1, 12, 0, 0);
    EXPECT_EQ(ts::elapsedMilliseconds(stored, stored), 0u);
    // A millisecond is 10,000 ticks and a started one doesn't count: 9,999 ticks give 0, and
    // 25,000 give 2, not 3.
    EXPECT_EQ(ts::elapsedMilliseconds(stored + 9'999, stored), 0u);
    EXPECT_EQ(ts::elapsedMilliseconds(stored + 10'000, stored), 1u);
    EXPECT_EQ(ts::elapsedMilliseconds(stored + 25'000, stored), 2u);
    // 1440 minutes, the gift chest's period.
    EXPECT_EQ(ts::elapsedMilliseconds(stored + 1440ULL * 60 * ts::kTicksPerSecond, stored), 86'400'000u);
}

TEST(TimeStamp, NeverCountsAsLongExpired) {
    const std::uint64_t now = ts::ticksFromCivil(2024, 5, 1, 12, 0, 0);
    // With kNever as the stored stamp nothing is taken off, so the result is now itself in
    // milliseconds.
    EXPECT_EQ(ts::elapsedMilliseconds(now, ts::kNever), now / 10'000);
    EXPECT_GT(ts::elapsedMilliseconds(now, ts::kNever), 86'400'000u * 365 * 2000);
}

TEST(TimeStamp, ClockSetBackWrapsToHuge) {
    const std::uint64_t now = ts::ticksFromCivil(2024, 5, 1, 12, 0, 0);
    const std::uint64_t future = now + 10'000; // stored 1 ms after "now"
    // now - future is -10,000 ticks, which wraps to 2^64 - 10,000. That is written as kMax -
    // 10,000 + 1 because 2^64 itself doesn't fit the type.
    EXPECT_EQ(ts::elapsedMilliseconds(now, future), (kMax - 10'000 + 1) / 10'000);
    EXPECT_EQ(ts::elapsedMilliseconds(now, future), 1'844'674'407'370'954u);
    EXPECT_GT(ts::elapsedMilliseconds(now, now + 1), 86'400'000u); // even one tick ahead
}

// A clock that stands still, so that the stamp written by writeNow can be compared exactly.
class FixedClock final : public LocalClock {
public:
    explicit FixedClock(std::uint64_t ticks) : ticks_(ticks) {}
    [[nodiscard]] std::uint64_t nowTicks() const override { return ticks_; }

private:
    std::uint64_t ticks_;
};

TEST(TimeStamp, StoreHelpers) {
    MemoryStore store;
    EXPECT_EQ(ts::read(store, keys::LastChestOpen1), ts::kNever); // absent: "0"

    ts::write(store, keys::LastChestOpen1, 638396640000000000ULL);
    EXPECT_EQ(store.getText(keys::LastChestOpen1), "638396640000000000");
    EXPECT_EQ(ts::read(store, keys::LastChestOpen1), 638396640000000000ULL);

    const FixedClock clock(638500000000000123ULL);
    // The returned stamp is the one stored, so a caller needs no second reading of the clock.
    EXPECT_EQ(ts::writeNow(store, keys::LastChestOpen, clock), 638500000000000123ULL);
    EXPECT_EQ(store.getText(keys::LastChestOpen), "638500000000000123");

    // Text that is there but can't be parsed reads the same as a missing key.
    store.setText(keys::LastChestOpen, "not a number");
    EXPECT_EQ(ts::read(store, keys::LastChestOpen), ts::kNever);
    store.setInt(keys::LastChestOpen, 5); // another kind: the default "0"
    EXPECT_EQ(ts::read(store, keys::LastChestOpen), ts::kNever);
}

TEST(TimeStamp, SystemLocalClockIsLocalTicksNow) {
    const SystemLocalClock clock;
    const std::uint64_t a = ts::localTicksNow();
    const std::uint64_t b = clock.nowTicks();
    const std::uint64_t c = ts::localTicksNow();
    EXPECT_LE(a, b);
    EXPECT_LE(b, c);
}

} // namespace
} // namespace wm
