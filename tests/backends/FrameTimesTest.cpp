/*
 * Checks that percentiles are picked by rank from the recorded frame times, whatever order they
 * were added in.
 */
#include <gtest/gtest.h>

#include "backends/sdl/FrameTimes.h"

namespace wm {
namespace {

TEST(FrameTimes, NearestRankPercentiles) {
    FrameTimes t;
    // With no frames recorded the median is 0.
    EXPECT_EQ(t.median(), 0);
    for (int i = 100; i >= 1; --i) t.add(i); // 1 .. 100 ms, in any order
    EXPECT_EQ(t.median(), 50);
    EXPECT_EQ(t.percentile(95), 95);
    EXPECT_EQ(t.percentile(99), 99);
    EXPECT_EQ(t.percentile(100), 100);
    // Rank 0.1 of 100 frames rounds up to 1, the smallest time.
    EXPECT_EQ(t.percentile(0.1), 1);
    FrameTimes one;
    // A single frame is its own percentile.
    one.add(7.5);
    EXPECT_EQ(one.percentile(99), 7.5);
    EXPECT_NE(t.summary().find("median 50.00 ms, 95th percentile 95.00 ms, 99th percentile 99.00 ms (100 frames)"),
              std::string::npos);
}

} // namespace
} // namespace wm
