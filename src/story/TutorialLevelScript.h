#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;

// The tutorial's numbered steps: step 0 is the tutorial picture, and each step after it
// shows its text and then its button, whose press brings the next step.
class TutorialLevelScript : public Component {
public:
    WM_COMPONENT(TutorialLevelScript);

    GameObject* TutorialImg = nullptr;
    Mission* Handler = nullptr;
    GameObject* jumpText = nullptr; // the captions of the controls, shown together
    GameObject* sprintText = nullptr;
    GameObject* walkText = nullptr;
    GameObject* MoveText = nullptr;
    GameObject* CameraText = nullptr;
    std::vector<GameObject*> TutorialBtns; // entry k is the button of step k + 1
    std::vector<GameObject*> Tutorialtext; // entry k is the text of step k + 1
    int currentStep = 0;                   // the step shown last

    // Shows the tutorial's opening image, before any of its steps.
    void start() override;

    void ShowNextStep();
    void TextShow();

    static void reflect(Reflect<TutorialLevelScript>& r);

private:
    void ShowTutorialStep(int step);
};

} // namespace wm
