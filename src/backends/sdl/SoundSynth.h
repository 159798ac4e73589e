#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace wm {

// The game's own sounds, made at start-up rather than shipped as recordings.
enum class SoundKind { Coin, Tick, Start, Complete, Fail, MenuMusic, Ambience, Click, Generic };

// Which sound a clip name that a scene gives means, by the words in it ("CoinSound",
// "coin" -> Coin; "countdownSound" -> Tick; "GameStartSound" -> Start; "menu_music" ->
// MenuMusic; "gameplay", "ambience" -> Ambience; ...). Generic when no word matches.
[[nodiscard]] SoundKind soundKindFor(std::string_view clipName);

// The sound as 16-bit stereo samples (left, right interleaved) at `sampleRate`. The same
// kind and rate always give the same samples; the music and the ambience loop seamlessly.
[[nodiscard]] std::vector<std::int16_t> synthesize(SoundKind kind, int sampleRate);

} // namespace wm
