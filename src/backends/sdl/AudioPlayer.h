#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/AudioSource.h"

struct Mix_Chunk;

namespace wm {

class Scene;
class DiagnosticLog;

// The recording that stands in for a source's own sound: `<folder>/<clip>.wav` or `.ogg`
// when the clip is a plain file name (no '/', '\' or "..") and such a file exists.
[[nodiscard]] std::optional<std::filesystem::path> recordingFor(const std::filesystem::path& folder,
                                                                std::string_view clip);

// Plays the scene's audio sources through SDL2_mixer: a source that is playing sounds
// its clip (again from the start each time it is played anew, looping when it loops)
// and falls silent when it stops, is hidden, or its scene ends. What it sounds is the
// recording `sounds/<clip>.wav` or `.ogg` of the assets when there is one, otherwise the
// source's synthesised sound (SoundSynth). Without an audio device the game runs
// silent, said once on the diagnostic log.
class AudioPlayer {
public:
    AudioPlayer(std::filesystem::path soundsFolder, DiagnosticLog& log);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    [[nodiscard]] bool available() const { return open_; }
    // Brings the sound in line with the scene's sources; call once a frame after it ran.
    // While `muted`, every source plays on in silence.
    void sync(const Scene* scene, bool muted);

private:
    struct Clip {
        std::vector<std::int16_t> samples; // owned when synthesised
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        int playCount = 0;
    };
    [[nodiscard]] Mix_Chunk* chunkFor(const AudioSource& source);
    [[nodiscard]] Mix_Chunk* recording(const std::string& clip);
    [[nodiscard]] Mix_Chunk* synthesised(Sound sound);
    void start(const AudioSource& source, Voice& voice);
    void halt(const AudioSource* source, Voice& voice);
    void haltAll();

    std::filesystem::path folder_;
    DiagnosticLog& log_;
    bool open_ = false;
    int sampleRate_ = 44100;
    const Scene* scene_ = nullptr;
    std::map<std::string, std::unique_ptr<Clip>> recordings_; // by clip; no chunk when unusable
    std::map<Sound, std::unique_ptr<Clip>> synthesised_;
    std::map<const AudioSource*, Voice> voices_;
    std::vector<const AudioSource*> owners_; // which source each channel plays for
};

} // namespace wm
