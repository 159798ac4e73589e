#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// The rating dialog: the player taps one to five stars. Four or five open this game's
// page in the app store, fewer thank the player; either way the dialog closes.
class RateUsScript : public Component {
public:
    WM_COMPONENT(RateUsScript);

    GameObject* Thanks = nullptr;   // carries the label of the thank-you text
    std::vector<GameObject*> Stars; // star k at k - 1

    void StarsClick(int stars);
    void HideAllStars();

    static void reflect(Reflect<RateUsScript>& r);
};

} // namespace wm
