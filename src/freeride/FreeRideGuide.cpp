/*
 * Works out once per frame, after the regular updates, which place the player should ride to and
 * shows the way there. Reached places collect in seen_, which steers the choice of the target and
 * feeds the counter. Outside a running ride the whole display is hidden.
 */
#include "freeride/FreeRideGuide.h"

#include <algorithm>
#include <limits>

#include "freeride/FreeRideMode.h"
#include "gameplay/CourseGuide.h"
#include "platform/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/world/FreeLookCamera.h"

namespace wm {

void FreeRideGuide::lateUpdate() {
    const GameObject* from = character();
    bool guiding = riding() && from;
    if (guiding) {
        // Must come before the target check: a target reached in this frame already counts as seen
        // there and is replaced at once.
        noteReached(*from);
        // A target is kept until it is seen, even if another place becomes nearer on the way, so
        // the arrow does not jump between places.
        if (!target || isSeen(target)) target = nearestUnseen(*from);
    }
    // False once every place is seen, as nearestUnseen then returns nullptr; the counter stays up
    // while the arrow and beacon go.
    bool ahead = guiding && target;
    setShown(Way, ahead);
    setShown(Beacon, ahead);
    setShown(objectOf(Seen), guiding);
    if (ahead) pointAt(*from);
    if (guiding) showText(Seen, "Places " + std::to_string(seen_.size()) + "/" + std::to_string(Places.size()));
}

// From the objective's START until the time is up.
bool FreeRideGuide::riding() const { return Ride && Ride->isGameStart && Ride->timerIsRunning; }

const GameObject* FreeRideGuide::character() const { return guidedCharacter(FreeLook); }

bool FreeRideGuide::isSeen(const GameObject* place) const {
    return std::find(seen_.begin(), seen_.end(), place) != seen_.end();
}

void FreeRideGuide::noteReached(const GameObject& from) {
    for (const GameObject* place : Places) {
        // Skipping seen places keeps seen_ free of repeats while the character stays within reach,
        // so its size can serve as the count.
        if (!place || isSeen(place)) continue;
        if (groundDistance(from.position(), place->position()) <= reach) seen_.push_back(place);
    }
}

GameObject* FreeRideGuide::nearestUnseen(const GameObject& from) const {
    GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (GameObject* place : Places) {
        if (!place || isSeen(place)) continue;
        float d = groundDistance(from.position(), place->position());
        // Strictly less, so of two places equally far the earlier in the list wins.
        if (d < best) {
            best = d;
            nearest = place;
        }
    }
    return nearest;
}

void FreeRideGuide::pointAt(const GameObject& from) {
    pointGuideAt(*FreeLook, from, target->position(), Arrow, Distance, Beacon);
    showText(Name, nameOf(target));
}

std::string FreeRideGuide::nameOf(const GameObject* place) const {
    // Places and PlaceNames are matched by index, so they must be kept in the same order. A place
    // not in the list gets an empty name.
    auto at = std::find(Places.begin(), Places.end(), place);
    const std::string* name = at == Places.end() ? nullptr : valueAt(PlaceNames, at - Places.begin());
    return name ? *name : std::string();
}

void FreeRideGuide::reflect(Reflect<FreeRideGuide>& r) {
    WM_FIELD(r, Ride);
    WM_FIELD(r, FreeLook);
    WM_FIELD(r, Places);
    WM_FIELD(r, PlaceNames);
    WM_FIELD(r, reach);
    WM_FIELD(r, Way);
    WM_FIELD(r, Arrow);
    WM_FIELD(r, Name);
    WM_FIELD(r, Distance);
    WM_FIELD(r, Seen);
    WM_FIELD(r, Beacon);
    WM_FIELD(r, target);
}

} // namespace wm
