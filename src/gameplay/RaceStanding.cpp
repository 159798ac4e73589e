/*
 * Each update turns the lead that RivalRoute last measured into the place and gap labels, or hides
 * the panel while no race is on. The component stores no standing itself, so the labels can only
 * be as fresh as the rival's own update.
 */
#include "gameplay/RaceStanding.h"

#include <cmath>
#include <string>

#include "gameplay/Mission.h"
#include "gameplay/RivalRoute.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

void RaceStanding::update() {
    if (!racing()) {
        hide(Panel);
        return;
    }
    float lead = Rival->lead();
    // A tie goes to the player: a lead of 0 reads "1st", while 12.4 reads "2nd" and "Rival 12 m
    // ahead".
    bool first = lead <= 0;
    show(Panel);
    showText(PlaceText, first ? "1st" : "2nd");
    showText(GapText, "Rival " + std::to_string(std::lround(std::abs(lead))) + " m " + (first ? "behind" : "ahead"));
}

void RaceStanding::onDisable() { hide(Panel); }

bool RaceStanding::racing() const {
    return Handler && Handler->playing() && Rival && isShown(&Rival->gameObject());
}

void RaceStanding::reflect(Reflect<RaceStanding>& r) {
    WM_FIELD(r, Handler);
    WM_FIELD(r, Rival);
    WM_FIELD(r, Panel);
    WM_FIELD(r, PlaceText);
    WM_FIELD(r, GapText);
}

} // namespace wm
