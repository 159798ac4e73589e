#include "platform/world/Animator.h"

#include <algorithm>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/world/AnimationClip.h"

namespace wm {

namespace {
bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

bool Animator::hasParameter(std::string_view parameter) const { return contains(parameters, parameter); }
bool Animator::hasState(std::string_view state) const { return contains(states, state); }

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
    current_ = std::string(state);
    enteredAt_ = clock().gameTime();
    eventsDoneTo_ = -1; // an event at the clip's start is due at once
}

float Animator::stateTime() const { return static_cast<float>(clock().gameTime() - enteredAt_); }

void Animator::awake() {
    clips_.clear();
    for (const auto& c : gameObject().components())
        if (const auto* clip = dynamic_cast<const AnimationClip*>(c.get())) {
            checkClip(*clip);
            clips_.push_back(clip);
        }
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
}

void Animator::onEnable() {
    if (eventsDoneTo_ >= 0) eventsDoneTo_ = stateTime();
}

void Animator::update() {
    followParameters();
    fireClipEvents();
}

void Animator::followParameters() {
    const AnimationClip* leaving = clipOf(current_);
    for (const AnimationClip* clip : clips_) {
        if (clip->parameter.empty() || !getBool(clip->parameter)) continue;
        if (current_ != clip->state && hasState(clip->state)) enter(clip->state);
        return;
    }
    // No parameter holds a state any more: back to the default one.
    if (leaving && !leaving->parameter.empty()) {
        const std::string& fallback = defaultState.empty() && !states.empty() ? states.front() : defaultState;
        if (hasState(fallback)) enter(fallback);
    }
}

void Animator::fireClipEvents() {
    const AnimationClip* clip = clipOf(current_);
    double now = stateTime();
    double from = eventsDoneTo_;
    eventsDoneTo_ = now;
    if (clip) clip->fireEventsBetween(from, now);
}

const AnimationClip* Animator::clipOf(std::string_view state) const {
    for (const AnimationClip* clip : clips_)
        if (clip->state == state && !clip->destroyed() && clip->enabled()) return clip;
    return nullptr;
}

void Animator::reflect(Reflect<Animator>& r) {
    WM_FIELD(r, parameters);
    WM_FIELD(r, states);
    WM_FIELD(r, defaultState);
}

} // namespace wm
