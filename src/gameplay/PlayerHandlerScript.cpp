#include "gameplay/PlayerHandlerScript.h"

#include <string>

#include "gameplay/Cash.h"
#include "gameplay/LevelRules.h"
#include "gameplay/Mission.h"
#include "gameplay/MissionTags.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Collider.h"
#include "progress/Keys.h"

namespace wm {

namespace {

constexpr int kPickUpCash = 100;

} // namespace

// The level opens on its cut scene, not on a fade to black: the black fade belongs to
// the completions and the model swap.
void PlayerHandlerScript::start() {
    coincount = 0;
    curentLevel = services().store->getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
}

void PlayerHandlerScript::BlackImgFalse() { hide(BlackImg); }

GameObject* PlayerHandlerScript::levelObject() const { return Handler ? Handler->levelObject() : nullptr; }

// --- Trigger volumes --------------------------------------------------------------------------

void PlayerHandlerScript::onTriggerEnter(Collider& other) {
    GameObject& volume = other.gameObject();
    const std::string& tag = volume.tag;
    if (tagged(tag, tags::Complete)) {
        hide(&volume);
        if (levelRules(curentLevel).goalVolume) CompleteEventCall();
    } else if (tagged(tag, tags::Map)) {
        hide(&volume);
        revealMap();
    } else if (tagged(tag, tags::Coin)) {
        collectCheckpoint(volume);
    } else if (tagged(tag, tags::Fail)) {
        if (Handler) Handler->GameFail();
    } else if (tagged(tag, tags::End)) {
        if (goalReached()) invoke(Handler, "Comp", 1.0f);
    } else if (tagged(tag, tags::Finish)) {
        if (goalReached()) invoke(Handler, "Comp", 1.0f);
        hide(&volume);
    }
}

void PlayerHandlerScript::revealMap() {
    GameObject* reveal = childAt(childAt(levelObject(), layout::Map), layout::MapReveal);
    show(reveal);
    show(childAt(reveal, layout::MapRevealMore));
}

void PlayerHandlerScript::collectCheckpoint(GameObject& volume) {
    hide(&volume);
    ++coincount;
    if (Handler) Handler->playCoinSound();
    if (checkpointsCompleteLevel()) CompleteEventCall();
    depositCash(*services().store, kPickUpCash, cashText);
}

// A level that counts its pick-ups ends once enough are collected, and again at every
// further one.
bool PlayerHandlerScript::checkpointsCompleteLevel() const {
    int needed = levelRules(curentLevel).goalPickUps;
    return needed > 0 && coincount >= needed;
}

// --- Completion ---------------------------------------------------------------------------------

bool PlayerHandlerScript::goalReached() const { return Handler && Handler->GoalReached(); }

// The goal is reached now; the fade, then Comp, then the dialog follow.
void PlayerHandlerScript::CompleteEventCall() {
    if (!goalReached()) return;
    show(BlackImg);
    Handler->showControls(MissionControls::Play, false);
    invoke("BlackImgFalse", 2.0f);
    invoke("GameComplete", 1.0f);
}

void PlayerHandlerScript::GameComplete() { invoke(Handler, "Comp", 1.0f); }

// --- Tutorial power step ------------------------------------------------------------------------

// Pressing POWER reaches the tutorial's goal; the level completes 3 s later.
void PlayerHandlerScript::PowerBtnTutorialClicked() {
    if (goalReached()) invoke("RigidBodyKinematicFalse", 1.0f);
}

// Drops the tutorial pieces: the children of child 0 of the tutorial group, which is
// child 3 of the level object's child 1. Then shows the group.
void PlayerHandlerScript::RigidBodyKinematicFalse() {
    GameObject* tutorial = childAt(childAt(levelObject(), layout::Map), layout::Tutorial);
    if (GameObject* holder = childAt(tutorial, layout::TutorialPieces))
        for (GameObject* piece : holder->children())
            if (auto* body = bodyOf(piece)) body->isKinematic = false;
    show(tutorial);
    invoke("TutorialComplete", 2.0f);
}

// Ends the tutorial without Comp: no completion sound, isGameComplete stays false.
void PlayerHandlerScript::TutorialComplete() {
    if (Handler) Handler->GameComplete();
}

void PlayerHandlerScript::PickBtnClicked() {
    curentLevel = services().store->getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    if (!levelRules(curentLevel).goalPickButton || !goalReached()) return;
    Handler->GameComplete();
    services().store->setInt(keys::skillLockedKey(curentLevel), 1);
}

// --- Model swap ---------------------------------------------------------------------------------

void PlayerHandlerScript::JumpStopEventCall() {
    show(BlackImg);
    invoke("ChildOn", 1.0f);
    invoke("BlackImgFalse", 2.0f);
}

// Swaps the character's shown model: children 0 and 1 of its root go, child 2 comes.
void PlayerHandlerScript::ChildOn() {
    GameObject& root = gameObject().root();
    hide(root.child(1));
    hide(root.child(0));
    show(root.child(2));
    handStickTo(root.child(2));
}

// The on-screen stick should steer the swapped-in model from here on. The stick takes no
// player object yet, so the hand-over is only reported.
void PlayerHandlerScript::handStickTo(GameObject* player) {
    log("ChildOn: the on-screen stick takes no player object; " +
        (player ? player->path() : std::string("no child 2")) + " not handed over");
}

// --- Registry -------------------------------------------------------------------------------------

void PlayerHandlerScript::reflect(Reflect<PlayerHandlerScript>& r) {
    WM_FIELD(r, Handler);
    WM_FIELD(r, BlackImg);
    WM_FIELD(r, coincount);
    WM_FIELD(r, curentLevel);
    WM_FIELD(r, cashText);
    WM_OPERATION(r, CompleteEventCall);
    WM_OPERATION(r, GameComplete);
    WM_OPERATION(r, PowerBtnTutorialClicked);
    WM_OPERATION(r, RigidBodyKinematicFalse);
    WM_OPERATION(r, TutorialComplete);
    WM_OPERATION(r, PickBtnClicked);
    WM_OPERATION(r, JumpStopEventCall);
    WM_OPERATION(r, ChildOn);
    WM_OPERATION(r, BlackImgFalse);
}

} // namespace wm
