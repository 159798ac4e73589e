#pragma once

#include <cstdint>
#include <vector>

#include "platform/world/AudioSource.h"

namespace wm {

// The sound as 16-bit stereo samples (left, right interleaved) at `sampleRate`. The same
// sound and rate always give the same samples; the music and the ambience loop seamlessly.
[[nodiscard]] std::vector<std::int16_t> synthesize(Sound sound, int sampleRate);

} // namespace wm
