#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Opens the profile dialog by itself when the main menu starts, until the player has
// once confirmed a name and a flag.
class ProfileOnFirstLaunch : public Component {
public:
    WM_COMPONENT(ProfileOnFirstLaunch);

    GameObject* Dialog = nullptr;

    // Shows the dialog unless a profile was confirmed.
    void start() override;

    static void reflect(Reflect<ProfileOnFirstLaunch>& r);
};

} // namespace wm
