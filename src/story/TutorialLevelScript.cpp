/*
 * Keeps one step number and shows what belongs to it. The start shows the step already held in
 * currentStep, a reflected field, and ShowNextStep raises it by one; TextShow works apart from the
 * steps.
 */
#include "story/TutorialLevelScript.h"

#include <cstddef>

#include "gameplay/Mission.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"

namespace wm {

void TutorialLevelScript::start() { ShowTutorialStep(currentStep); }

void TutorialLevelScript::ShowNextStep() {
    ++currentStep;
    ShowTutorialStep(currentStep);
}

// What an earlier step showed stays; its button's bindings put it away. A step past the
// last shows nothing.
void TutorialLevelScript::ShowTutorialStep(int step) {
    hide(TutorialImg);
    if (step == 0) {
        show(TutorialImg);
        return;
    }
    // Both lists must reach the step, or neither entry is shown: with 3 buttons and 2 texts, step
    // 3 shows nothing, though the picture is already hidden.
    if (step < 0 || TutorialBtns.size() < static_cast<std::size_t>(step) ||
        Tutorialtext.size() < static_cast<std::size_t>(step))
        return;
    // Step 0 has no entry in the lists, so step 1 reads entry 0.
    show(entryAt(Tutorialtext, step - 1L));
    show(entryAt(TutorialBtns, step - 1L));
}

void TutorialLevelScript::TextShow() {
    show(jumpText);
    show(sprintText);
    show(walkText);
    show(MoveText);
    show(CameraText);
}

void TutorialLevelScript::reflect(Reflect<TutorialLevelScript>& r) {
    WM_FIELD(r, TutorialImg);
    WM_FIELD(r, Handler);
    WM_FIELD(r, jumpText);
    WM_FIELD(r, sprintText);
    WM_FIELD(r, walkText);
    WM_FIELD(r, MoveText);
    WM_FIELD(r, CameraText);
    WM_FIELD(r, TutorialBtns);
    WM_FIELD(r, Tutorialtext);
    WM_FIELD(r, currentStep);
    WM_OPERATION(r, ShowNextStep);
    WM_OPERATION(r, TextShow);
}

} // namespace wm
