#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// The main menu's memory of the free ride and its way between panels: home from a free
// ride the menu opens on the horse selection; play and level selection's back lead to
// the horse selection once the third level is unlocked, before that past it.
class MenuScript : public Component {
public:
    WM_COMPONENT(MenuScript);

    GameObject* MainMenu = nullptr;       // the main panel
    GameObject* HorseSelection = nullptr; // the horse shop panel
    GameObject* levelSelection = nullptr;

    // Reopens the horse selection when the main menu comes back from a free ride.
    void start() override;

    void play();
    void back();
    // The main menu's free-ride button: the free ride knows it was opened from here.
    void FreeRide();

    static void reflect(Reflect<MenuScript>& r);

private:
    [[nodiscard]] bool horsesUnlocked() const;
};

} // namespace wm
