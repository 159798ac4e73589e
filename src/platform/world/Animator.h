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
// The AnimationClips on its object play in their states: a clip with a parameter puts
// the animator in its state while that parameter is set (the first such clip wins, and
// the default state comes back when none is set), and a clip's events are called as
// the time in its state passes their moments.
class Animator : public Component {
public:
    static constexpr const char* TypeName = "Animator";

    std::vector<std::string> parameters;
    std::vector<std::string> states;
    std::string defaultState; // empty: the first of `states`

    void setBool(std::string_view parameter, bool value);
    // The parameter's value; false for an undeclared one.
    [[nodiscard]] bool getBool(std::string_view parameter) const;
    void play(std::string_view state);
    [[nodiscard]] const std::string& currentState() const { return current_; }
    // Seconds of game time since the current state was entered (for posing).
    [[nodiscard]] float stateTime() const;

    [[nodiscard]] bool hasParameter(std::string_view parameter) const;
    [[nodiscard]] bool hasState(std::string_view state) const;

    // Called once, when the object is first shown: enters the default state unless game
    // code already played one.
    void awake() override;
    // Called each time it becomes shown and enabled again: the events of the time it was
    // away are not made up.
    void onEnable() override;
    // Called every frame while shown and enabled: enters the state its parameters pick,
    // then calls the events of the current state's clip that came due.
    void update() override;

    static void reflect(Reflect<Animator>& r);

private:
    void enter(std::string_view state);
    void checkClip(const AnimationClip& clip) const;
    void followParameters();
    void fireClipEvents();
    [[nodiscard]] const AnimationClip* clipOf(std::string_view state) const;

    std::map<std::string, bool, std::less<>> values_;
    std::string current_;
    double enteredAt_ = 0;
    std::vector<const AnimationClip*> clips_; // the clips on its object, in component order
    double eventsDoneTo_ = -1;                // seconds into the state whose events were called
};

} // namespace wm
