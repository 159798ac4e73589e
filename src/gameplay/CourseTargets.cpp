/*
 * Watches a level's targets frame by frame and derives from them the next target, the counter's
 * text and the list of fresh takes. update() sets the flags and queues each take once; the counter
 * reads the flags, and takeNewlyTaken empties the queue. nextTarget looks only at what is shown
 * now, so it does not depend on update().
 */
#include "gameplay/CourseTargets.h"

#include <algorithm>
#include <cstddef>

#include "gameplay/Mission.h"
#include "gameplay/SceneLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {

// Hidden by its own flag (or removed): a shown parent no longer shows it.
bool putAway(const GameObject& target) { return !target.activeSelf() || target.destroyed(); }

} // namespace

void CourseTargets::update() {
    seen_.resize(targets.size(), false);
    taken_.resize(targets.size(), false);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const GameObject* target = targets[i];
        if (!target || taken_[i]) continue;
        // Being hidden through a parent alone is not a take: the target stays seen and is checked
        // again next frame.
        if (isShown(target)) seen_[i] = true;
        else if (seen_[i] && putAway(*target)) {
            taken_[i] = true;
            newlyTaken_.push_back(targets[i]);
        }
    }
}

GameObject* CourseTargets::nextTarget() const {
    auto next = std::find_if(targets.begin(), targets.end(), [](const GameObject* t) { return isShown(t); });
    return next == targets.end() ? nullptr : *next;
}

std::string CourseTargets::counterText() const {
    return countName + " " + std::to_string(countedTaken()) + "/" + std::to_string(goal());
}

std::vector<GameObject*> CourseTargets::takeNewlyTaken() {
    std::vector<GameObject*> taken;
    // The swap leaves the member empty, so each take is handed out once.
    taken.swap(newlyTaken_);
    return taken;
}

int CourseTargets::countedTaken() const {
    int count = 0;
    // The second bound matters before the first update(), when taken_ is still empty.
    for (std::size_t i = 0; i < targets.size() && i < taken_.size(); ++i)
        if (taken_[i] && targets[i]->tag == countTag) ++count;
    return count;
}

int CourseTargets::goal() const {
    // With countGoal 0, two targets carrying countTag among five give a goal of 2.
    if (countGoal > 0) return countGoal;
    return static_cast<int>(
        std::count_if(targets.begin(), targets.end(), [this](const GameObject* t) { return t && t->tag == countTag; }));
}

void CourseTargets::reflect(Reflect<CourseTargets>& r) {
    WM_FIELD(r, targets);
    WM_FIELD(r, countTag);
    WM_FIELD(r, countName);
    WM_FIELD(r, countGoal);
}

CourseTargets* courseTargetsOf(const Mission* handler) {
    GameObject* course = handler ? childAt(handler->levelObject(), layout::Course) : nullptr;
    return course ? course->getComponent<CourseTargets>() : nullptr;
}

} // namespace wm
