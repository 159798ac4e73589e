#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class AnimationClip;

// An animation state machine: named boolean parameters and named states, declared in
// the scene. The renderer reads them to pose the character. Setting an undeclared
// parameter or playing an undeclared state changes nothing and writes a diagnostic line.
//
// A state may have a clip (AnimationClip): the AnimationClips on the animator's object,
// then those of `clips` (kept elsewhere, a level's cut scene beside its level, whose state
// is one of the animator's without being listed in `states`). While the animator is in a
// clip's state its tracks move the animator's object and the objects
// under it, and the clip's events are called as the time in the state passes their
// moments; entering the state starts the clip from its beginning. A clip's parameter
// puts the animator in its state while it is set (the first such clip wins), and the
// default state comes back when none is set (once the clip's holdFor is over).
class Animator : public Component {
public:
    WM_COMPONENT(Animator);

    std::vector<std::string> parameters;
    std::vector<std::string> states;
    std::string defaultState; // empty: the first of `states`
    std::vector<AnimationClip*> clips;

    void setBool(std::string_view parameter, bool value);
    // The parameter's value; false for an undeclared one.
    [[nodiscard]] bool getBool(std::string_view parameter) const;
    // Enters the state, from its start: its clip poses its first moment at once.
    void play(std::string_view state);
    [[nodiscard]] const std::string& currentState() const { return current_; }
    // Seconds of game time since the current state was entered (for posing).
    [[nodiscard]] float stateTime() const;
    // The clip of the current state, or nullptr.
    [[nodiscard]] const AnimationClip* currentClip() const;

    [[nodiscard]] bool hasParameter(std::string_view parameter) const;
    // Calls `visit(name)` for each declared parameter that is set.
    template <class Visit> void forEachSet(Visit visit) const {
        for (const auto& [name, value] : values_)
            if (value && hasParameter(name)) visit(std::string_view(name));
    }
    [[nodiscard]] bool hasState(std::string_view state) const;

    // Reports what keeps a clip from playing, and enters the default state unless game code
    // already played one.
    void awake() override;
    // The events of the time it was away are not made up.
    void onEnable() override;
    // Enters the state its parameters pick, the current clip poses this moment of its
    // state, then the events that came due are called.
    void update() override;

    static void reflect(Reflect<Animator>& r);

private:
    void enter(std::string_view state);
    // Calls `visit(const AnimationClip&)` on its clips that play, in order, until one returns true.
    template <class Visit> bool anyClip(Visit visit) const;
    [[nodiscard]] const AnimationClip* clipOf(std::string_view state) const;
    void checkClip(const AnimationClip& clip) const;
    void followParameters();
    void poseClip(const AnimationClip& clip, double seconds);
    void callDueEvents(const AnimationClip& clip, double seconds);

    std::map<std::string, bool, std::less<>> values_;
    std::string current_;
    double enteredAt_ = 0;
    double heldAt_ = 0; // game time the current state's parameter was last seen set
    std::vector<const AnimationClip*> clips_; // the clips on its object, then those of `clips`
    int entries_ = 0;                         // states entered so far: a clip's events stop at the next
    double eventsDoneTo_ = -1;                // seconds into the state whose events were called
    bool endPosed_ = false;                   // the clip has ended and its last pose is set
};

} // namespace wm
