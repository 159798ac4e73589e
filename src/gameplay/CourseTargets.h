#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;

// The way through a level's course, as the HUD's guide shows it: the targets in the
// order a player meets them (pick-ups, checkpoints, the volume at the end) and what the
// level counts. It sits on the level's Course, so it runs while the course is shown.
// A target is taken once it has been shown and then hidden (a pick-up collected, a
// checkpoint passed); one that was never shown is still ahead.
class CourseTargets : public Component {
public:
    WM_COMPONENT(CourseTargets);

    std::vector<GameObject*> targets; // in course order
    std::string countTag;             // the counter counts the targets with this tag
    std::string countName;            // the counter's word ("Coins"); empty: no counter
    int countGoal = 0;                // how many the level needs; 0: every counted target

    // Notes the targets taken since the last frame (the frame's trigger contacts have
    // hidden what they took).
    void update() override;

    // The first target in course order that is shown now, or nullptr.
    [[nodiscard]] GameObject* nextTarget() const;
    [[nodiscard]] bool counts() const { return !countName.empty(); }
    // "Coins 3/6": the counter's word, the counted targets taken and the goal.
    [[nodiscard]] std::string counterText() const;
    // The targets taken since the last call, in course order.
    [[nodiscard]] std::vector<GameObject*> takeNewlyTaken();

    static void reflect(Reflect<CourseTargets>& r);

private:
    [[nodiscard]] int countedTaken() const;
    [[nodiscard]] int goal() const;

    std::vector<bool> seen_;  // per target: shown at some frame
    std::vector<bool> taken_; // per target: shown, then hidden
    std::vector<GameObject*> newlyTaken_;
};

// The course targets of the level that the controller plays (on the level object's
// child 0, its Course), or nullptr when there is no level or it names no targets.
[[nodiscard]] CourseTargets* courseTargetsOf(const Mission* handler);

} // namespace wm
