#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Opens the profile dialog by itself when the main menu first starts (the first launch),
// unless a name and a flag were confirmed; put aside, it is not asked again by itself (not
// after HOME in a level, nor after the last level) and opens from the main panel.
class ProfileOnFirstLaunch : public Component {
public:
    WM_COMPONENT(ProfileOnFirstLaunch);

    GameObject* Dialog = nullptr;

    // Shows the dialog at the first launch.
    void start() override;

    static void reflect(Reflect<ProfileOnFirstLaunch>& r);
};

} // namespace wm
