/*
 * Keeps every sample and works out each figure on demand from a sorted copy, leaving the samples
 * in the order they came.
 */
#include "backends/sdl/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wm {

double FrameTimes::percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Ten samples at p = 95 give 9.5, so rank 10 and index 9; the clamp below keeps p = 0 at the
    // first sample.
    auto rank =
        static_cast<std::size_t>(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameTimes::summary() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "frame time: median %.2f ms, 95th percentile %.2f ms, 99th percentile %.2f ms (%zu frames)", median(),
                  percentile(95), percentile(99), count());
    return text;
}

} // namespace wm
