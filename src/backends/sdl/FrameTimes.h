#pragma once

#include <string>
#include <vector>

namespace wm {

// Frame times of a benchmark run and the figures it reports.
class FrameTimes {
public:
    void add(double milliseconds) { samples_.push_back(milliseconds); }
    [[nodiscard]] std::size_t count() const { return samples_.size(); }
    // The nearest-rank percentile (0 < p <= 100) of the times; 0 with no samples.
    [[nodiscard]] double percentile(double p) const;
    [[nodiscard]] double median() const { return percentile(50); }

    // "frame time: median 4.20 ms, 95th percentile 5.10 ms, 99th percentile 6.30 ms (600 frames)"
    [[nodiscard]] std::string summary() const;

private:
    std::vector<double> samples_;
};

} // namespace wm
