/*
 * Models playback as a flag, a real-time start and a count of starts, and makes no sound itself.
 * Enabling may start it and disabling stops it.
 */
#include "platform/world/AudioSource.h"

#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"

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
    // The end is worked out on request: with length 1.5, a one-shot no longer counts as playing at
    // 1.5 s, though playing_ stays true.
    return loop || length <= 0 || playTime() < length;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::reflect(Reflect<AudioSource>& r) {
    WM_FIELD(r, sound);
    WM_FILE_FIELD(r, clip, PlainName);
    WM_FIELD(r, loop);
    WM_FIELD(r, playOnAwake);
    WM_FIELD(r, volume);
    WM_FIELD(r, length);
}

} // namespace wm
