/*
 * Sums frame times into blocks of thirty and lets each block's average lower, raise or hold the
 * scale.
 */
#include "backends/sdl/DynamicResolution.h"

#include <algorithm>

namespace wm {

void DynamicResolution::setRange(float highest, float lowest) {
    // An unchanged range keeps the adapted scale and the running sums.
    if (highest == highest_ && lowest == lowest_) return;
    highest_ = highest;
    lowest_ = std::min(lowest, highest);
    scale_ = highest_;
    sum_ = 0;
    frames_ = 0;
    verdictsUnder_ = 0;
}

void DynamicResolution::addFrame(double milliseconds) {
    sum_ += milliseconds;
    if (++frames_ < kFramesPerVerdict) return;
    double average = sum_ / frames_;
    sum_ = 0;
    frames_ = 0;
    // The budget is about 16.67 ms: above 19.17 steps down at once, below 13.33 counts toward
    // stepping up.
    if (average > kBudgetMilliseconds * kOverBudget) {
        scale_ = std::max(lowest_, scale_ - kStep);
        verdictsUnder_ = 0;
    } else if (average < kBudgetMilliseconds * kUnderBudget) {
        if (++verdictsUnder_ < kVerdictsToStepUp) return;
        scale_ = std::min(highest_, scale_ + kStep);
        verdictsUnder_ = 0;
    } else {
        // An average inside the band breaks the run, as the four verdicts must be consecutive.
        verdictsUnder_ = 0;
    }
}

} // namespace wm
