/*
 * Walks a chain of checkpoints: awake shows the one at the current index, and each call without an
 * index hides that one, steps on and shows the next. The index is the only progress kept.
 */
#include "gameplay/checkpointscript.h"

#include "gameplay/Mission.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {

constexpr int kFinishCheckpoint = 5; // the finish is shown with this checkpoint

} // namespace

void checkpointscript::awake() { ActivateNextcheckPoint(currentCheckpointIndex); }

// Only shows the entry; the current index stays as it is.
void checkpointscript::ActivateNextcheckPoint(int index) { show(entryAt(checkPoints, index)); }

void checkpointscript::ActivateNextcheckPoint() {
    hide(entryAt(checkPoints, currentCheckpointIndex));
    ++currentCheckpointIndex;
    if (Handler) Handler->playCoinSound();
    if (currentCheckpointIndex >= static_cast<int>(checkPoints.size())) return; // the chain is finished
    // Reached only while the chain has an entry at the new index, so the finish needs a chain of
    // at least six.
    if (currentCheckpointIndex == kFinishCheckpoint) show(finishpoint);
    ActivateNextcheckPoint(currentCheckpointIndex);
}

void checkpointscript::reflect(Reflect<checkpointscript>& r) {
    WM_FIELD(r, checkPoints);
    WM_FIELD(r, currentCheckpointIndex);
    WM_FIELD(r, Handler);
    WM_FIELD(r, finishpoint);
    WM_OPERATION(r, ActivateNextcheckPoint, void());
    WM_OPERATION(r, ActivateNextcheckPoint, void(int));
}

} // namespace wm
