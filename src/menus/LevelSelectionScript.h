#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// The level selection panel of the main menu: a button for each level, locked above the
// highest unlocked level, whose button pulses. A level button stores the level to play,
// shows the ads behind a loading overlay and loads the gameplay scene 2.1 s later.
class LevelSelectionScript : public Component {
public:
    WM_COMPONENT(LevelSelectionScript);

    std::vector<GameObject*> Levels; // the button of level n at n - 1, each with its animation
    std::vector<GameObject*> locks;  // the lock of level n at n - 1; a shown lock covers its button
    GameObject* Loading = nullptr;

    // Locks the levels above the highest unlocked one and animates that level's button,
    // each time the panel is shown.
    void onEnable() override;

    void LevelButtonClicked(int level);
    void LoadAd();
    void LoadLevel();

    static void reflect(Reflect<LevelSelectionScript>& r);
};

} // namespace wm
