#include "gameplay/checkpointscript.h"

#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/SceneRefs.h"

namespace wm {

namespace {

constexpr int kFinishCheckpoint = 5; // the finish is shown with this checkpoint

} // namespace

void checkpointscript::awake() { ActivateNextcheckPoint(currentCheckpointIndex); }

void checkpointscript::ActivateNextcheckPoint(int index) { show(entryAt(checkPoints, index)); }

void checkpointscript::ActivateNextcheckPoint() {
    hide(entryAt(checkPoints, currentCheckpointIndex));
    ++currentCheckpointIndex;
    if (Handler) playSound(Handler->CoinSound);
    if (currentCheckpointIndex >= static_cast<int>(checkPoints.size())) return; // the chain is finished
    if (currentCheckpointIndex == kFinishCheckpoint) show(finishpoint);
    ActivateNextcheckPoint(currentCheckpointIndex);
}

void checkpointscript::reflect(Reflect<checkpointscript>& r) {
    using C = checkpointscript;
    r.field("checkPoints", &C::checkPoints)
        .field("currentCheckpointIndex", &C::currentCheckpointIndex)
        .field("Handler", &C::Handler)
        .field("finishpoint", &C::finishpoint);
    r.operation("ActivateNextcheckPoint", static_cast<void (C::*)()>(&C::ActivateNextcheckPoint))
        .operation("ActivateNextcheckPoint", static_cast<void (C::*)(int)>(&C::ActivateNextcheckPoint));
}

} // namespace wm
