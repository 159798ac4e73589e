#include "platform/world/Animator.h"

#include <algorithm>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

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
}

float Animator::stateTime() const { return static_cast<float>(clock().gameTime() - enteredAt_); }

void Animator::awake() {
    if (!current_.empty()) return;
    if (defaultState.empty()) {
        if (!states.empty()) enter(states.front());
    } else if (hasState(defaultState)) {
        enter(defaultState);
    } else {
        log("Animator on " + gameObject().path() + ": default state '" + defaultState + "' is not one of its states");
    }
}

void Animator::reflect(Reflect<Animator>& r) {
    WM_FIELD(r, parameters);
    WM_FIELD(r, states);
    WM_FIELD(r, defaultState);
}

} // namespace wm
