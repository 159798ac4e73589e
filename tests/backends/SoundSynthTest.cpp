/*
 * Synthesizes sounds at one sample rate and checks the raw samples for level, repeatability, loop
 * seams and fade-out, with no audio device involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/SoundSynth.h"

namespace wm {
namespace {

constexpr int kRate = 44100;

TEST(SoundSynth, EverySoundIsAudibleUnclippedStereoAndTheSameEachTime) {
    for (Sound kind :
         {Sound::Coin, Sound::Tick, Sound::Start, Sound::Complete, Sound::Fail, Sound::MenuMusic, Sound::Ambience,
          Sound::Click, Sound::Generic, Sound::Hit, Sound::Kill, Sound::Strike, Sound::Splash}) {
        auto samples = synthesize(kind, kRate);
        ASSERT_FALSE(samples.empty());
        ASSERT_EQ(samples.size() % 2, 0u);
        int peak = 0;
        for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 2000) << static_cast<int>(kind);
        // A clipped sample sits at full scale, 32767 or -32768, so a peak that reaches either
        // fails.
        EXPECT_LT(peak, 32767) << static_cast<int>(kind);
        EXPECT_EQ(samples, synthesize(kind, kRate));
    }
}

TEST(SoundSynth, LoopsMeetThemselvesWithoutAClick) {
    for (Sound kind : {Sound::MenuMusic, Sound::Ambience}) {
        auto samples = synthesize(kind, kRate);
        EXPECT_GE(samples.size() / 2, static_cast<std::size_t>(10 * kRate)); // long enough not to sound repetitive
        // Samples interleave two channels, so size - 2 and 0 are the same channel in the last and
        // first frames, which play back to back when looping.
        int last = samples[samples.size() - 2], first = samples[0];
        EXPECT_LT(std::abs(last - first), 3000) << static_cast<int>(kind);
    }
    // One-shots are short and fade out.
    auto coin = synthesize(Sound::Coin, kRate);
    EXPECT_LT(coin.size() / 2, static_cast<std::size_t>(kRate));
    // Ending near zero avoids a click when the sound stops.
    EXPECT_LT(std::abs(static_cast<int>(coin[coin.size() - 2])), 200);
}

} // namespace
} // namespace wm
