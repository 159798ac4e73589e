#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"

namespace wm {

template <class C> class Reflect;

// The sounds that the game makes itself rather than ships as recordings: backends
// synthesise them (a short plain tone for Generic).
// Hit, Kill and Strike are the hunt's: a blow on an animal, an animal falling, an
// animal's strike at the player. Splash is a character going into water.
enum class Sound { Generic, Coin, Tick, Start, Complete, Fail, MenuMusic, Ambience, Click, Hit, Kill, Strike, Splash };
template <> struct EnumNames<Sound> {
    static constexpr std::string_view name = "Sound";
    static constexpr std::array values{"Generic",  "Coin",  "Tick", "Start", "Complete", "Fail",  "MenuMusic",
                                       "Ambience", "Click", "Hit",  "Kill",  "Strike",   "Splash"};
};

// A sound source: the model that the desktop backend plays. Only a shown, enabled source
// plays (hiding a sound's object is how a scene keeps it quiet). Sounds count real time,
// so they keep playing while the game is paused.
class AudioSource : public Component {
public:
    WM_COMPONENT(AudioSource);

    // The sound it plays, and the name of a recording that may stand in for it (the
    // desktop backend's sounds/<clip>.wav or .ogg; a plain file name, nothing else).
    Sound sound = Sound::Generic;
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    // Length of the clip in seconds; a one-shot stops playing after it (0: until stopped).
    float length = 1.0f;

    // Starts the clip from its beginning (again, when it is already playing).
    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const;
    // Counts every play() that started the clip, so a backend can restart a clip played again.
    [[nodiscard]] int playCount() const { return playCount_; }
    // Seconds of real time since the clip last started.
    [[nodiscard]] float playTime() const;

    // Starts the sound when playOnAwake.
    void onEnable() override;
    // Stops the sound.
    void onDisable() override;

    static void reflect(Reflect<AudioSource>& r);

private:
    bool playing_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
};

} // namespace wm
