#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/PointerRouter.h"

namespace wm {

// The frame, in the one order every part of the game relies on:
//
//   1. input events       pointer presses, drags and releases reach their targets, each
//                         pointer still pressed holds its target, then UI keys and typed
//                         text (focus, button presses, text fields)
//   2. physics step       bodies, agents and locomotion move; trigger contacts are delivered
//   3. updates            start (once) for newly shown components, then update (an
//                         animator's poses its clip and calls the clip's events that came due)
//   4. delayed calls      calls by method name whose time has come, earliest due first
//   5. timed sequences    sequences whose wait is over resume, earliest due first
//   6. late updates       cameras follow what moved
//   7. destruction        objects whose destruction is due are removed
//   8. scene change       a requested load or reload replaces the scene; every component
//                         class first puts back the game-wide state scenes start from
//
// Delayed calls, sequences and movement count game time (real time times the time
// scale), so a time scale of 0 freezes them; input keeps working. When delayed work is
// due and in which order it runs is the scene's Timeline rule (Timeline.h).
//
// The physics step, updates and late updates visit, in scene order, only the live
// components whose class has its own hook for that phase (and, for starts, those not yet
// started), from lists the scene keeps as components go live and stop (ComponentLists):
// scenery without behaviour costs a frame nothing.
void Engine::step(float realSeconds) {
    clock_.beginFrame(realSeconds);
    if (Scene* scene = scene_.get()) {
        pointer_->dispatch(*scene);
        pointer_->deliverHolds();
        keyboard_->dispatch(*scene);
        scene->physicsStep(clock_.deltaTime());
        scene->updateStep();
        scene->delayedCallStep();
        scene->sequenceStep();
        scene->lateUpdateStep();
        scene->destructionStep();
    }
    applySceneChange();
}

} // namespace wm
