/*
 * Handles a rating in a single call: it redraws the star row, acts on the number tapped and hides
 * its own object.
 */
#include "menus/RateUsScript.h"

#include <algorithm>
#include <cstddef>

#include "platform/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

namespace wm {

namespace {
constexpr int kStoreRating = 4; // this many stars or more open the store page
} // namespace

void RateUsScript::StarsClick(int stars) {
    HideAllStars();
    // Limits the loop to the stars the scene has: a rating of 5 with three stars shows three, and
    // zero or less shows none.
    long shown = std::min(static_cast<long>(stars), static_cast<long>(Stars.size()));
    for (long i = 0; i < shown; ++i) show(Stars[static_cast<std::size_t>(i)]);
    // Tests the number tapped, not the limited count.
    if (stars >= kStoreRating) services().links->open(Link::Store);
    else if (Thanks) showText(Thanks->getComponent<Label>(), "Thanks For Yor Rating!!!");
    hide(&gameObject());
}

void RateUsScript::HideAllStars() { setAllShown(Stars, false); }

void RateUsScript::reflect(Reflect<RateUsScript>& r) {
    WM_FIELD(r, Thanks);
    WM_FIELD(r, Stars);
    WM_OPERATION(r, StarsClick);
    WM_OPERATION(r, HideAllStars);
}

} // namespace wm
