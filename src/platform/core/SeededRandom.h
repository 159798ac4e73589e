#pragma once

#include <cstdint>
#include <random>

#include "platform/core/Services.h"

namespace wm {

// The random source: a 64-bit Mersenne Twister, mapped to ranges the same way on every
// platform so that a seed replays the same game.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : engine_(seed) {}

    [[nodiscard]] int range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(engine_() % span));
    }
    [[nodiscard]] float range(float min, float max) override {
        constexpr double kSteps = static_cast<double>((1u << 24) - 1);
        double t = static_cast<double>(engine_() >> 40) / kSteps;
        return static_cast<float>(min + (max - min) * t);
    }
    void seed(std::uint64_t seed) override { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

} // namespace wm
