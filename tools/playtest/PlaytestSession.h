#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GameWideFields.h"
#include "PlaytestFailure.h"
#include "ReferenceResolver.h"
#include "ScriptArgs.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/scripted/ScriptedServices.h"

namespace wm {

class Animator;
class Button;

// The world of one playtest file, and the commands of wildmane-playtest that act on it.
// It starts fresh: an empty in-memory store, the local clock at kStartTicks, random
// seed 1, frames of 1/60 s, time scale 1, no scene, no ad ready, no analytics events,
// no links opened. Every command throws PlaytestFailure when it cannot be run or a
// check does not hold.
class PlaytestSession {
public:
    static constexpr std::uint64_t kStartTicks = 639000000000000000ULL;
    static constexpr std::uint64_t kStartSeed = 1;
    static constexpr double kStartFrameLength = 1.0 / 60;

    PlaytestSession(const std::filesystem::path& assets, const ComponentSet& components, bool echoLog);
    // A session on scenes read by a loader it shares with others (which keeps the files
    // it has parsed): the scenes are built anew for each session all the same.
    PlaytestSession(SceneLoader& scenes, const ComponentSet& components, bool echoLog);
    PlaytestSession(const PlaytestSession&) = delete;
    PlaytestSession& operator=(const PlaytestSession&) = delete;

    // Runs the command made of these words (the first is its name).
    void run(std::span<const Token> words);

    [[nodiscard]] ScriptedServices& services() { return services_; }
    [[nodiscard]] Engine& engine() { return engine_; }

    // One word of the script language: a command, or a check after `expect`. The forms
    // and the meaning are what --help shows; `run` reads the rest of the line.
    using Command = void (*)(PlaytestSession&, ScriptArgs&);
    struct NamedCommand {
        std::string_view name;
        std::string_view forms;
        std::string_view meaning;
        Command run;
    };
    [[nodiscard]] static std::span<const NamedCommand> commands();
    [[nodiscard]] static std::span<const NamedCommand> checks();
    // `expect REF.Field OP VALUE`: the check for what is not the name of another.
    [[nodiscard]] static const NamedCommand& fieldCheck();

private:
    PlaytestSession(std::unique_ptr<SceneLoader> own, SceneLoader* shared, const ComponentSet& components,
                    bool echoLog);

    // Setting up (PlaytestSession.cpp).
    void seed(ScriptArgs& args);
    void store(ScriptArgs& args);
    void clock(ScriptArgs& args);
    void frameLength(ScriptArgs& args);
    void ads(ScriptArgs& args);
    void set(ScriptArgs& args);
    void watch(ScriptArgs& args);

    // Acting (SessionActions.cpp).
    void load(ScriptArgs& args);
    void frame(ScriptArgs& args);
    void runSeconds(ScriptArgs& args);
    void call(ScriptArgs& args);
    void press(ScriptArgs& args);
    void type(ScriptArgs& args);
    void pointer(ScriptArgs& args);
    void contact(ScriptArgs& args);
    void showOrHide(ScriptArgs& args, bool shown);
    void place(ScriptArgs& args);
    void rotate(ScriptArgs& args);
    void param(ScriptArgs& args);
    void key(ScriptArgs& args);
    void keyboard(ScriptArgs& args);

    // Checking (SessionChecks.cpp).
    void expect(ScriptArgs& args);
    void expectText(ScriptArgs& args);
    void expectFill(ScriptArgs& args);
    void expectStore(ScriptArgs& args);
    void expectPosition(ScriptArgs& args);
    void expectDistance(ScriptArgs& args);
    void expectParam(ScriptArgs& args);
    void expectState(ScriptArgs& args);
    void expectTag(ScriptArgs& args);
    void expectFacing(ScriptArgs& args);
    void expectGone(ScriptArgs& args);
    void expectOffset(ScriptArgs& args);
    void expectMaterial(ScriptArgs& args);
    void expectRect(ScriptArgs& args);
    void expectCopies(ScriptArgs& args);
    void expectQuality(ScriptArgs& args);
    void expectScene(ScriptArgs& args);
    void expectTimeScale(ScriptArgs& args);
    void expectAxis(ScriptArgs& args);
    void expectEvent(ScriptArgs& args);
    void expectEvents(ScriptArgs& args);
    void expectBanner(ScriptArgs& args);
    void expectMrec(ScriptArgs& args);
    void expectShownAds(ScriptArgs& args);
    void expectLink(ScriptArgs& args);
    void expectLog(ScriptArgs& args);
    void expectQuit(ScriptArgs& args);
    void expectFocused(ScriptArgs& args);
    void expectField(ScriptArgs& args);
    void expectShownState(ScriptArgs& args, bool shown);
    void expectPlayingState(ScriptArgs& args, bool playing);
    void expectUsableState(ScriptArgs& args, bool usable);

    // Frames and the local clock.
    void stepFrame();
    void advanceLocalClock(double seconds);
    // Fails the file when the frame just run would show the player one colour.
    void checkScreen();

    // References and values.
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] ReferenceResolver resolver(Scene::Reach reach = Scene::Reach::Live);
    [[nodiscard]] Referent resolve(const Token& reference);
    [[nodiscard]] GameObject& objectAt(const Token& reference);
    // Where a pointer press on the object lands: the centre of its UI rectangle, or where
    // the active camera sees the centre of its collider (its position without one).
    [[nodiscard]] Vec2 canvasPointOf(const Token& reference);
    // The animator on the object, which must declare the parameter.
    [[nodiscard]] Animator& animatorWith(const Token& reference, const std::string& parameter);
    // The widget or world component T named by the reference, or the one on its object.
    template <class T> [[nodiscard]] T& partAt(const Token& reference, std::string_view what);
    // The value of a script word for a field or argument of `type`, as a scene file gives it.
    [[nodiscard]] Value valueFor(const FieldType& type, const Token& word, const GameObject* base,
                                 const std::string& what) const;
    [[nodiscard]] std::string axisName(ScriptArgs& args) const;
    // The volumes made so far, with nullptr for those whose scene is gone.
    [[nodiscard]] std::span<GameObject* const> volumesNow();
    GameObject& makeVolume(GameObject& at, const std::string& tag);

    ScriptedServices services_;
    std::unique_ptr<SceneLoader> ownLoader_; // unless shared
    SceneLoader& loader_;
    GameWideFields gameWide_; // put back only after the engine has ended its scene
    Engine engine_;
    double frameLength_ = kStartFrameLength; // the local clock moves by exactly this per frame
    double tickCarry_ = 0;                   // the part of a tick that frames have passed but the clock has not shown

    // The trigger volumes made by `contact ... tag`, in order. A probe answers only while
    // its volume's scene is still loaded.
    struct MadeVolume {
        GameObject* object;
        std::function<void(bool)> probe;
    };
    std::vector<MadeVolume> volumes_;
    std::vector<GameObject*> volumesNow_;
    bool volumeAnswered_ = false;

    Vec2 pointerAt_; // where the pressed pointer is, in canvas units

    bool watchingScreen_ = false; // `watch screen`
    long framesWatched_ = 0;
};

template <class T> T& PlaytestSession::partAt(const Token& reference, std::string_view what) {
    Referent r = resolve(reference);
    if (auto* part = dynamic_cast<T*>(r.component)) return *part;
    GameObject& object = ReferenceResolver::objectOf(r);
    if (auto* part = object.getComponent<T>()) return *part;
    throw PlaytestFailure("expected " + std::string(what) + " on " + object.path() + ", found none");
}

} // namespace wm
