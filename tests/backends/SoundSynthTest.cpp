#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/SoundSynth.h"

namespace wm {
namespace {

constexpr int kRate = 44100;

TEST(SoundSynth, ClipNamesOfTheScenesFindTheirSounds) {
    struct Case {
        const char* clip;
        SoundKind kind;
    };
    const std::vector<Case> cases{
        {"coin", SoundKind::Coin},
        {"CoinSound", SoundKind::Coin},
        {"countdownSound", SoundKind::Tick},
        {"countdown_tick", SoundKind::Tick},
        {"GameStartSound", SoundKind::Start},
        {"start", SoundKind::Start},
        {"CompleteSound", SoundKind::Complete},
        {"level-complete", SoundKind::Complete},
        {"FailSound", SoundKind::Fail},
        {"fail", SoundKind::Fail},
        {"menu_music", SoundKind::MenuMusic},
        {"MainenuSound music", SoundKind::MenuMusic},
        {"gameplay", SoundKind::Ambience},
        {"gameplay_ambience", SoundKind::Ambience},
        {"ambience", SoundKind::Ambience},
        {"click", SoundKind::Click},
        {"", SoundKind::Generic},
        {"moo", SoundKind::Generic},
        {"gallop", SoundKind::Generic}, // "go" is a word, not a part of one
    };
    for (const auto& c : cases) EXPECT_EQ(soundKindFor(c.clip), c.kind) << c.clip;
}

TEST(SoundSynth, EverySoundIsAudibleUnclippedStereoAndTheSameEachTime) {
    for (SoundKind kind : {SoundKind::Coin, SoundKind::Tick, SoundKind::Start, SoundKind::Complete, SoundKind::Fail,
                           SoundKind::MenuMusic, SoundKind::Ambience, SoundKind::Click, SoundKind::Generic}) {
        auto samples = synthesize(kind, kRate);
        ASSERT_FALSE(samples.empty());
        ASSERT_EQ(samples.size() % 2, 0u);
        int peak = 0;
        for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 2000) << static_cast<int>(kind);
        EXPECT_LT(peak, 32767) << static_cast<int>(kind);
        EXPECT_EQ(samples, synthesize(kind, kRate));
    }
}

TEST(SoundSynth, LoopsMeetThemselvesWithoutAClick) {
    for (SoundKind kind : {SoundKind::MenuMusic, SoundKind::Ambience}) {
        auto samples = synthesize(kind, kRate);
        EXPECT_GE(samples.size() / 2, static_cast<std::size_t>(10 * kRate)); // long enough not to sound repetitive
        int last = samples[samples.size() - 2], first = samples[0];
        EXPECT_LT(std::abs(last - first), 3000) << static_cast<int>(kind);
    }
    // One-shots are short and fade out.
    auto coin = synthesize(SoundKind::Coin, kRate);
    EXPECT_LT(coin.size() / 2, static_cast<std::size_t>(kRate));
    EXPECT_LT(std::abs(static_cast<int>(coin[coin.size() - 2])), 200);
}

} // namespace
} // namespace wm
