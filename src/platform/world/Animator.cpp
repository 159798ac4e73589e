/*
 * Keeps one current state and drives its clip. Each update first lets the parameters choose the
 * state, then poses the clip at the time since entry, then calls the events that came due since
 * the last update. State changes go through enter(), which restarts the clock, the event mark and
 * the end-pose flag together. Clips are gathered in awake(), so before that no state has a clip to
 * pose.
 */
#include "platform/world/Animator.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/world/AnimationClip.h"
#include "platform/world/ClipTrack.h"

namespace wm {

namespace {
bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Tested at each lookup rather than when the clips are gathered, so a clip disabled later drops
// out at once.
bool plays(const AnimationClip* clip) { return clip && !clip->destroyed() && clip->enabled(); }
} // namespace

bool Animator::hasParameter(std::string_view parameter) const { return contains(parameters, parameter); }
// Its states, and the state of each clip it names in `clips` (a cut scene kept beside its level).
bool Animator::hasState(std::string_view state) const {
    // The state of a disabled clip in `clips` counts too: play() enters it, though that clip then
    // poses nothing.
    if (contains(states, state)) return true;
    return std::any_of(clips.begin(), clips.end(),
                       [state](const AnimationClip* clip) { return clip && clip->state == state; });
}

void Animator::setBool(std::string_view parameter, bool value) {
    if (!hasParameter(parameter)) {
        log("Animator on " + gameObject().path() + ": no parameter '" + std::string(parameter) + "'");
        return;
    }
    auto it = values_.find(parameter);
    if (it == values_.end()) values_.emplace(std::string(parameter), value);
    else it->second = value;
}

bool Animator::getBool(std::string_view parameter) const {
    auto it = values_.find(parameter);
    return it != values_.end() && it->second && hasParameter(parameter);
}

void Animator::play(std::string_view state) {
    if (!hasState(state)) {
        log("Animator on " + gameObject().path() + ": no state '" + std::string(state) + "'");
        return;
    }
    enter(state);
}

void Animator::enter(std::string_view state) {
    // Copied before it is assigned, as the view may look into `current_` itself, as in
    // play(currentState()).
    current_ = std::string(state);
    enteredAt_ = clock().gameTime();
    // Counted even when the state is the same, which is how callDueEvents notices a restart.
    ++entries_;
    eventsDoneTo_ = -1; // an event at the clip's start is due at once
    endPosed_ = false;
    if (const AnimationClip* clip = currentClip()) poseClip(*clip, 0);
}

float Animator::stateTime() const { return static_cast<float>(clock().gameTime() - enteredAt_); }

const AnimationClip* Animator::currentClip() const { return current_.empty() ? nullptr : clipOf(current_); }

template <class Visit> bool Animator::anyClip(Visit visit) const {
    for (const AnimationClip* clip : clips_)
        if (plays(clip) && visit(*clip)) return true;
    return false;
}

// The first playing clip of the state wins, so one on the animator's own object goes before one
// named in `clips`.
const AnimationClip* Animator::clipOf(std::string_view state) const {
    const AnimationClip* found = nullptr;
    anyClip([&](const AnimationClip& clip) {
        if (clip.state == state) found = &clip;
        return found != nullptr;
    });
    return found;
}

// The clips on its own object first, then those it names.
void Animator::awake() {
    clips_.clear();
    for (const auto& c : gameObject().components())
        if (const auto* clip = dynamic_cast<const AnimationClip*>(c.get())) clips_.push_back(clip);
    for (const AnimationClip* clip : clips)
        if (clip) clips_.push_back(clip);
    for (const AnimationClip* clip : clips_) checkClip(*clip);
    // A state played before awake() stays, and its clip is first posed by the next update.
    if (!current_.empty()) return;
    if (defaultState.empty()) {
        if (!states.empty()) enter(states.front());
    } else if (hasState(defaultState)) {
        enter(defaultState);
    } else {
        log("Animator on " + gameObject().path() + ": default state '" + defaultState + "' is not one of its states");
    }
}

void Animator::checkClip(const AnimationClip& clip) const {
    std::string where = "Animator on " + gameObject().path() + ": clip of state '" + clip.state + "'";
    if (!hasState(clip.state)) log(where + " is not one of its states");
    if (!clip.parameter.empty() && !hasParameter(clip.parameter))
        log(where + " follows '" + clip.parameter + "', which is not one of its parameters");
    if (clip.eventTimes.size() != clip.events.size())
        log(where + " has " + std::to_string(clip.events.size()) + " events and " +
            std::to_string(clip.eventTimes.size()) + " event times; the unmatched ones are never called");
    for (const ClipTrack* track : clip.tracks) {
        if (!track) continue;
        // The later checks read the track's target and last key, so they run only while no fault
        // has been found.
        std::string fault = track->fault();
        if (fault.empty() && !track->movesWithin(gameObject()))
            fault = "it moves " + track->target->path() + ", which is not this object or under it";
        if (fault.empty() && !clip.loop && track->times.back() > clip.length)
            fault = "its keys after the clip's length of " + formatGeneral(clip.length) + " s are never reached";
        if (!fault.empty())
            log(where + ": the track on " + track->gameObject().path() + " does not play as written: " + fault);
    }
}

void Animator::onEnable() {
    // Moves the mark to now, so moments passed meanwhile are skipped. A mark of -1 stays: the
    // state's events have not been looked at yet, and those at its start are still due.
    if (eventsDoneTo_ >= 0) eventsDoneTo_ = stateTime();
}

void Animator::update() {
    followParameters();
    // Looked up after the parameters, which may just have changed the state.
    const AnimationClip* clip = currentClip();
    if (!clip) return;
    // Kept in double, as the float of stateTime() grows coarse in a long stay.
    double now = clock().gameTime() - enteredAt_;
    poseClip(*clip, now);
    callDueEvents(*clip, now);
}

void Animator::followParameters() {
    const AnimationClip* leaving = currentClip();
    bool held = anyClip([this](const AnimationClip& clip) {
        // A set parameter outranks play(): another state played meanwhile is left again at the
        // next update. Later clips are not looked at.
        if (clip.parameter.empty() || !getBool(clip.parameter)) return false;
        if (current_ != clip.state && hasState(clip.state)) enter(clip.state);
        heldAt_ = clock().gameTime();
        return true;
    });
    // No parameter holds a state any more: back to the default one, once the state's hold is over.
    if (held || !leaving || leaving->parameter.empty()) return;
    // With a `holdFor` of 0.5 and the parameter last seen set at 10.0, the state stays at 10.3 and
    // ends at 10.5.
    if (clock().gameTime() - heldAt_ < leaving->holdFor) return;
    const std::string& fallback = defaultState.empty() && !states.empty() ? states.front() : defaultState;
    if (hasState(fallback)) enter(fallback);
}

// A clip that has ended poses its last moment once and then leaves its objects alone.
void Animator::poseClip(const AnimationClip& clip, double seconds) {
    if (endPosed_) return;
    clip.pose(seconds, gameObject());
    // Set after posing, so the end itself is shown: with a length of 1 and frames at 0.98 and
    // 1.02, the second poses 1.0 and is the last.
    endPosed_ = !clip.loop && seconds >= clip.length;
}

// A call that enters another state (or the same one again) or hides the animator ends
// the calls of this frame.
void Animator::callDueEvents(const AnimationClip& clip, double seconds) {
    double from = eventsDoneTo_;
    // Moved before the calls: an event may enter a state, which sets the mark to -1, and writing
    // it afterwards would skip that state's first events.
    eventsDoneTo_ = seconds;
    int entry = entries_;
    for (const Binding& event : clip.eventsBetween(from, seconds)) {
        if (entries_ != entry || !isActiveAndEnabled()) return;
        // An earlier event of this frame may have destroyed the target. A binding without a target
        // is still called.
        if (event.target && event.target->destroyed()) continue;
        event.call();
    }
}

void Animator::reflect(Reflect<Animator>& r) {
    WM_FIELD(r, parameters);
    WM_FIELD(r, states);
    WM_FIELD(r, defaultState);
    WM_FIELD(r, clips);
}

} // namespace wm
