#include "backends/sdl/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <set>

#include "backends/sdl/SoundSynth.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/world/AudioSource.h"

namespace wm {

namespace {
constexpr int kChannels = 32;
} // namespace

AudioPlayer::AudioPlayer(std::filesystem::path soundsFolder, DiagnosticLog& log)
    : folder_(std::move(soundsFolder)), log_(log) {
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
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips_)
        if (c->chunk) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioPlayer::clip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second->chunk;
    auto c = std::make_unique<Clip>();
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = folder_ / (name + extension);
        if (!name.empty() && std::filesystem::exists(file)) {
            c->chunk = Mix_LoadWAV(file.string().c_str());
            if (!c->chunk) log_.write("sound " + file.string() + " cannot be read: " + Mix_GetError());
            break;
        }
    }
    if (!c->chunk) {
        c->samples = synthesize(soundKindFor(name), sampleRate_);
        c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->samples.data()),
                                     static_cast<Uint32>(c->samples.size() * sizeof(std::int16_t)));
    }
    return clips_.emplace(name, std::move(c)).first->second->chunk;
}

void AudioPlayer::start(const AudioSource& source, Voice& voice) {
    halt(&source, voice);
    Mix_Chunk* chunk = clip(source.clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;
    owners_[static_cast<std::size_t>(channel)] = &source;
    voice.channel = channel;
}

void AudioPlayer::halt(const AudioSource* source, Voice& voice) {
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

void AudioPlayer::sync(const Scene* scene) {
    if (!open_) return;
    // A new scene is made while the old one still exists, so its address differs.
    if (scene != scene_) {
        haltAll();
        scene_ = scene;
    }
    if (!scene) return;
    std::set<const AudioSource*> present;
    for (const AudioSource* source : scene->findAll<AudioSource>()) {
        present.insert(source);
        bool playing = source->isActiveAndEnabled() && source->isPlaying();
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
        if (it->second.channel >= 0)
            Mix_Volume(it->second.channel, static_cast<int>(std::clamp(source->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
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
