/*
 * Counts the animals of a list that are down, shows the count, and reveals the finish once it
 * equals the list's size. The count is taken afresh each frame, with no tally kept, until open_
 * ends the counting; the next onEnable() starts it again.
 */
#include "wildlife/HuntScript.h"

#include <algorithm>

#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"
#include "wildlife/EnemyScript.h"

namespace wm {

namespace {
// An empty entry counts as down, so it can't keep the finish closed.
bool down(const EnemyScript* animal) { return !animal || animal->health <= 0; }
} // namespace

void HuntScript::onEnable() {
    open_ = false;
    hide(Finish);
    showObjectOf(CountText);
    showCount();
}

void HuntScript::update() {
    // Without this, showCount() would write over OpenText and the opening sound would start again
    // every frame.
    if (open_) return;
    showCount();
    if (hunted() == static_cast<int>(Animals.size())) openFinish();
}

void HuntScript::onDisable() { hideObjectOf(CountText); }

void HuntScript::showCount() {
    showText(CountText, "Hunted " + std::to_string(hunted()) + " / " + std::to_string(Animals.size()));
}

void HuntScript::openFinish() {
    open_ = true;
    show(Finish);
    showText(CountText, OpenText);
    playSound(OpenSound);
}

int HuntScript::hunted() const { return static_cast<int>(std::count_if(Animals.begin(), Animals.end(), down)); }

void HuntScript::reflect(Reflect<HuntScript>& r) {
    WM_FIELD(r, Animals);
    WM_FIELD(r, Finish);
    WM_FIELD(r, CountText);
    WM_FIELD(r, OpenSound);
    WM_FIELD(r, OpenText);
}

} // namespace wm
