#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;

// The horse-naming dialog of the gameplay scene: confirming keeps the typed name, closing
// keeps nothing; either way the level goes on as its rules say (in the naming level, the
// naming scene plays and completes it).
class HorseName : public Component {
public:
    WM_COMPONENT(HorseName);

    GameObject* InputField = nullptr; // carries the name's text input
    GameObject* OKBtn = nullptr;      // carries the confirm button
    Mission* Handler = nullptr;
    GameObject* Level2Cutscene = nullptr;
    GameObject* Level2CutsceneText = nullptr;
    GameObject* Gameplay = nullptr; // the controls and view the level goes on with

    // The confirm button can be pressed, an empty name too.
    void update() override;

    void OkBtnClicked();
    void crossbtnclicked();
    void Complete();

    static void reflect(Reflect<HorseName>& r);

private:
    void continueLevel(float secondsToComplete);
};

} // namespace wm
