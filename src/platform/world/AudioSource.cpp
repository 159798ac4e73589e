#include "platform/world/AudioSource.h"

#include "platform/core/GameClock.h"

namespace wm {

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    startedAt_ = clock().realTime();
    ++playCount_;
}

void AudioSource::stop() { playing_ = false; }

float AudioSource::playTime() const { return static_cast<float>(clock().realTime() - startedAt_); }

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    return loop || length <= 0 || playTime() < length;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

} // namespace wm
