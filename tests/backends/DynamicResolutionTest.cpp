#include <gtest/gtest.h>

#include "backends/sdl/DynamicResolution.h"

namespace wm {
namespace {

constexpr double kBudget = DynamicResolution::kBudgetMilliseconds;
constexpr int kVerdict = DynamicResolution::kFramesPerVerdict;

void play(DynamicResolution& resolution, int frames, double milliseconds) {
    for (int i = 0; i < frames; ++i) resolution.addFrame(milliseconds);
}

TEST(DynamicResolution, SlowFramesStepTheScaleDownToTheFloorAndNoFurther) {
    DynamicResolution resolution;
    resolution.setRange(0.7f, 0.5f);
    EXPECT_FLOAT_EQ(resolution.scale(), 0.7f);
    play(resolution, kVerdict - 1, 3 * kBudget);
    EXPECT_FLOAT_EQ(resolution.scale(), 0.7f) << "half a second of frames before a verdict";
    play(resolution, 1, 3 * kBudget);
    EXPECT_FLOAT_EQ(resolution.scale(), 0.6f);
    play(resolution, 10 * kVerdict, 3 * kBudget);
    EXPECT_FLOAT_EQ(resolution.scale(), 0.5f);
}

// Frames a little over the budget, at it (a display that waits for its refresh) or a
// little under hold the scale; only clearly faster frames, for two seconds, step it up.
TEST(DynamicResolution, FramesNearTheBudgetHoldTheScaleAndOnlyLongFastStretchesRaiseIt) {
    DynamicResolution resolution;
    resolution.setRange(0.7f, 0.5f);
    play(resolution, 2 * kVerdict, 3 * kBudget);
    ASSERT_FLOAT_EQ(resolution.scale(), 0.5f);
    for (double share : {1.1, 1.0, 0.85}) {
        play(resolution, 20 * kVerdict, share * kBudget);
        EXPECT_FLOAT_EQ(resolution.scale(), 0.5f) << share;
    }
    // Three fast verdicts, one near the budget: the count starts again.
    play(resolution, 3 * kVerdict, 0.5 * kBudget);
    play(resolution, kVerdict, kBudget);
    play(resolution, 3 * kVerdict, 0.5 * kBudget);
    EXPECT_FLOAT_EQ(resolution.scale(), 0.5f);
    play(resolution, kVerdict, 0.5 * kBudget);
    EXPECT_NEAR(resolution.scale(), 0.6f, 1e-5);
    play(resolution, 40 * kVerdict, 0.5 * kBudget);
    EXPECT_FLOAT_EQ(resolution.scale(), 0.7f) << "never above the quality's scale";
}

TEST(DynamicResolution, ANewRangeStartsAtItsHighestAndTheSameRangeKeepsTheScale) {
    DynamicResolution resolution;
    resolution.setRange(0.7f, 0.5f);
    play(resolution, kVerdict, 3 * kBudget);
    resolution.setRange(0.7f, 0.5f);
    EXPECT_FLOAT_EQ(resolution.scale(), 0.6f);
    resolution.setRange(1.0f, 0.7f);
    EXPECT_FLOAT_EQ(resolution.scale(), 1.0f);
    // A fixed scale (a screenshot's) never moves.
    resolution.setRange(0.85f, 0.85f);
    play(resolution, 10 * kVerdict, 3 * kBudget);
    EXPECT_FLOAT_EQ(resolution.scale(), 0.85f);
}

} // namespace
} // namespace wm
