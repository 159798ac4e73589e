#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

// An animation state machine: named boolean parameters and named states, declared in
// the scene. The renderer reads them to pose the character. An unknown name is reported
// on the diagnostic log.
class Animator : public Component {
public:
    static constexpr const char* TypeName = "Animator";

    std::vector<std::string> parameters;
    std::vector<std::string> states;
    std::string defaultState;

    void setBool(std::string_view parameter, bool value);
    [[nodiscard]] bool getBool(std::string_view parameter) const;
    void play(std::string_view state);
    [[nodiscard]] const std::string& currentState() const { return current_; }
    // Seconds of game time since the current state was entered (for posing).
    [[nodiscard]] float stateTime() const;

    // Called once, when the object is first shown: enters the default state.
    void awake() override;

    static void reflect(Reflect<Animator>& r) {
        r.field("parameters", &Animator::parameters)
            .field("states", &Animator::states)
            .field("defaultState", &Animator::defaultState);
    }

private:
    std::vector<bool> values_;
    std::string current_;
    double enteredAt_ = 0;
};

} // namespace wm
