/*
 * Keeps SDL_mixer's channels in step with the current scene's audio sources by comparing them, at
 * each sync, with the voices remembered from the sync before. A playing source without a voice, or
 * with a changed play count, is started; one that stopped or is no longer active is halted. Sounds
 * are loaded or synthesised on first use and kept until destruction. Voices and channel owners
 * hold bare source addresses, which are dropped when the scene changes.
 */
#include "backends/sdl/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <set>

#include "backends/sdl/SoundSynth.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/scenefile/ScenePaths.h"

namespace wm {

namespace {
constexpr int kChannels = 32;
} // namespace

std::optional<std::filesystem::path> recordingFor(const std::filesystem::path& folder, std::string_view clip) {
    if (!isPlainFileName(clip)) return std::nullopt;
    // The order decides: with both a .wav and an .ogg of the same name present, the .wav is
    // returned.
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = folder / (std::string(clip) + extension);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

AudioPlayer::AudioPlayer(std::filesystem::path soundsFolder, DiagnosticLog& log)
    : folder_(std::move(soundsFolder)), log_(log) {
    // The device is not tried when SDL's audio fails to start. A buffer of 1024 frames at 44100 Hz
    // lasts about 23 ms.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(sampleRate_, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        log_.write(std::string("no sound: ") + Mix_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    owners_.assign(kChannels, nullptr);
    open_ = true;
}

AudioPlayer::~AudioPlayer() {
    if (!open_) return;
    // Channels must stop before the chunks they play are freed, and the chunks must go before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : recordings_)
        if (c->chunk) Mix_FreeChunk(c->chunk);
    for (auto& [sound, c] : synthesised_)
        if (c->chunk) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioPlayer::chunkFor(const AudioSource& source) {
    if (Mix_Chunk* chunk = recording(source.clip)) return chunk;
    return synthesised(source.sound);
}

Mix_Chunk* AudioPlayer::recording(const std::string& clip) {
    if (clip.empty()) return nullptr;
    auto it = recordings_.find(clip);
    if (it != recordings_.end()) return it->second->chunk;
    auto c = std::make_unique<Clip>();
    if (!isPlainFileName(clip)) {
        log_.write("sound clip '" + clip + "' is not a plain file name; its own sound plays instead");
    } else if (auto file = recordingFor(folder_, clip)) {
        c->chunk = Mix_LoadWAV(file->string().c_str());
        if (!c->chunk) log_.write("sound " + file->string() + " cannot be read: " + Mix_GetError());
    }
    // Stored even without a chunk, so a missing or unreadable clip is searched for and logged
    // once; later starts go straight to the synthesised sound.
    return recordings_.emplace(clip, std::move(c)).first->second->chunk;
}

Mix_Chunk* AudioPlayer::synthesised(Sound sound) {
    auto it = synthesised_.find(sound);
    if (it != synthesised_.end()) return it->second->chunk;
    auto c = std::make_unique<Clip>();
    c->samples = synthesize(sound, sampleRate_);
    // The mixer plays from this buffer without copying or converting it, so the samples must stay
    // in place while the chunk lives. The length is in bytes: 1000 samples give 2000.
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->samples.data()),
                                 static_cast<Uint32>(c->samples.size() * sizeof(std::int16_t)));
    return synthesised_.emplace(sound, std::move(c)).first->second->chunk;
}

void AudioPlayer::start(const AudioSource& source, Voice& voice) {
    halt(&source, voice);
    Mix_Chunk* chunk = chunkFor(source);
    if (!chunk) return;
    // With all channels busy this returns -1, and the voice stays silent until it is started anew.
    int channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;
    owners_[static_cast<std::size_t>(channel)] = &source;
    voice.channel = channel;
}

void AudioPlayer::halt(const AudioSource* source, Voice& voice) {
    // A channel that ran out may since have gone to another source; the owner check keeps this
    // voice from cutting that one off.
    if (voice.channel >= 0 && owners_[static_cast<std::size_t>(voice.channel)] == source) {
        Mix_HaltChannel(voice.channel);
        owners_[static_cast<std::size_t>(voice.channel)] = nullptr;
    }
    voice.channel = -1;
}

void AudioPlayer::haltAll() {
    Mix_HaltChannel(-1);
    std::fill(owners_.begin(), owners_.end(), nullptr);
    voices_.clear();
}

void AudioPlayer::sync(const Scene* scene, bool muted) {
    if (!open_) return;
    // A new scene is made while the old one still exists, so its address differs.
    if (scene != scene_) {
        haltAll();
        scene_ = scene;
    }
    if (!scene) return;
    // Sources on hidden objects or disabled are not live: their voices stop below.
    std::set<const AudioSource*> present;
    for (const AudioSource* source : scene->active<AudioSource>()) {
        present.insert(source);
        bool playing = source->isPlaying();
        auto it = voices_.find(source);
        if (!playing) {
            if (it != voices_.end()) {
                halt(source, it->second);
                voices_.erase(it);
            }
            continue;
        }
        if (it == voices_.end()) {
            Voice& v = voices_[source];
            v.playCount = source->playCount();
            start(*source, v);
            it = voices_.find(source);
        } else if (it->second.playCount != source->playCount()) {
            it->second.playCount = source->playCount();
            start(*source, it->second);
        }
        if (it->second.channel >= 0) {
            // Muting changes the volume alone, so a sound keeps its place. A volume of 0.5 becomes
            // 64 of the mixer's 128.
            float volume = muted ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f);
            Mix_Volume(it->second.channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (present.count(it->first)) {
            ++it;
        } else {
            halt(it->first, it->second);
            it = voices_.erase(it);
        }
    }
}

} // namespace wm
