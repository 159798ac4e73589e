#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Animator;
class Mission;

// Plays the opening cut scene of the level: the animator on its own object holds one
// state per level, "CutScene" and the level number (level 12 plays CutScene12), whose
// clip flies the cut-scene camera over the level. The cut scene's end and its Skip
// button open the objective dialog.
class CutSceneManager : public Component {
public:
    WM_COMPONENT(CutSceneManager);

    Mission* handler = nullptr; // the scene's one gameplay controller, found at the start

    // Plays the cut scene of the stored level.
    void start() override;

    void ObjectiveButtonClicked();

    static void reflect(Reflect<CutSceneManager>& r);

private:
    Animator* anim = nullptr; // the animator on its own object
};

} // namespace wm
