#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

// A sound source: the model that the desktop backend plays.
class AudioSource : public Component {
public:
    static constexpr const char* TypeName = "AudioSource";

    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    // Length of the clip in seconds; a one-shot stops playing after it (0: until stopped).
    float length = 1.0f;

    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const;
    // Counts every play() so a backend can restart a clip that is played again.
    [[nodiscard]] int playCount() const { return playCount_; }

    // Called each time the source becomes shown and enabled: starts it when playOnAwake.
    void onEnable() override;
    // Called each time it stops being shown or enabled: stops it.
    void onDisable() override;

    static void reflect(Reflect<AudioSource>& r) {
        r.field("clip", &AudioSource::clip)
            .field("loop", &AudioSource::loop)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .field("volume", &AudioSource::volume)
            .field("length", &AudioSource::length);
    }

private:
    bool playing_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
};

} // namespace wm
