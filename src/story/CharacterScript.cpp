#include "story/CharacterScript.h"

#include <algorithm>
#include <string>

#include "gameplay/LevelRules.h"
#include "gameplay/Mission.h"
#include "gameplay/MissionTags.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/SceneRefs.h"
#include "gameplay/checkpointscript.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Animator.h"
#include "platform/world/Collider.h"
#include "progress/Keys.h"
#include "story/HorseBathing.h"
#include "story/PlayerScript.h"
#include "story/StoryTags.h"

namespace wm {

namespace {

constexpr float kEndSceneDelay = 1.0f;  // from the event to its end scene, behind the fade
constexpr float kHandOverDelay = 0.5f;  // from the horse reached to the mount
constexpr float kSwallowSeconds = 1.0f; // the apple is gone from the ground and the mouth
constexpr float kChewSeconds = 2.0f;    // then the horse chews before it moves on
constexpr float kJumpForce = 100000.0f; // upward, over the next physics step
constexpr int kDropsToEnd = 3;

// The tricks of the training ring: each button's parameter of the training horse, and
// how long the horse performs it before the next button comes.
constexpr float kJumpSeconds = 1.5f;
constexpr float kShakeHeadSeconds = 1.9f;
constexpr float kBowSeconds = 2.3f;
constexpr float kCircleSeconds = 2.2f;

[[nodiscard]] Animator* animatorOf(const GameObject* object) {
    return object ? object->getComponent<Animator>() : nullptr;
}

} // namespace

void CharacterScript::awake() {
    curentLevel = services().store->getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
}

GameObject* CharacterScript::levelChild(ChildSlot slot) const {
    return childAt(Handler ? Handler->levelObject() : nullptr, slot);
}

bool CharacterScript::goalReached() const { return Handler && Handler->GoalReached(); }

void CharacterScript::playCoinSound() const {
    if (Handler) Handler->playCoinSound();
}

// The fade covers the change of view; the end scene comes when it is dark.
void CharacterScript::fadeThen(const char* endScene) {
    show(FadeIMG);
    invoke(endScene, kEndSceneDelay);
}

// --- Trigger volumes --------------------------------------------------------------------------

void CharacterScript::onTriggerEnter(Collider& other) {
    GameObject& volume = other.gameObject();
    const std::string& tag = volume.tag;
    if (tagged(tag, tags::ChainCheckpoint)) {
        advanceCheckpointChain();
    } else if (tagged(tag, tags::RevealNext)) {
        show(levelChild(layout::NextPart));
        hide(&volume);
    } else if (tagged(tag, tags::RideFinish)) {
        finishRide(volume);
    } else if (tagged(tag, tags::HorseReached)) {
        handOverToHorse(volume);
    } else if (tagged(tag, tags::Apple)) {
        Apple = &other;
        AppleCollection();
    } else if (tagged(tag, tags::Brush)) {
        takeBrush();
    } else if (tagged(tag, tags::Woodshed)) {
        show(DropBtn); // the volume stays: every visit offers the drop again
    } else if (tagged(tag, tags::BathingSpot)) {
        openBathingView(volume);
    } else if (tagged(tag, tags::TrickRing)) {
        openTrickRing(volume);
    }
}

// The chain of the level being played: every level is in the scene, only its own is shown.
void CharacterScript::advanceCheckpointChain() {
    auto shown = scene().active<checkpointscript>();
    if (shown.size() == 1) shown[0]->ActivateNextcheckPoint();
    else log("CharacterScript: " + std::to_string(shown.size()) + " checkpoint chains are shown, not one");
}

// The finish of a ride. Where the enemy rider's end watches the same tag, the course goes
// with it, so he cannot end the level after her.
void CharacterScript::finishRide(GameObject& volume) {
    hide(&volume);
    if (!goalReached()) return;
    playCoinSound();
    if (Handler) {
        Handler->showControls(MissionControls::Riding, false);
        Handler->showControls(MissionControls::TrainingControls, false);
    }
    show(FadeIMG);
    if (levelRules(curentLevel).finishHidesCourse) hide(levelChild(layout::Course));
    invoke("Level1EndScene", kEndSceneDelay);
}

// The rider has reached the horse: both stand still behind the fade until the mount.
void CharacterScript::handOverToHorse(GameObject& volume) {
    hide(&volume);
    playCoinSound();
    show(FadeIMG);
    if (Handler) Handler->showControls(MissionControls::OnFoot, false);
    setComponentEnabled(listenerOf(&gameObject()), false);
    if (Handler) setComponentEnabled(listenerOf(Handler->horse()), false);
    invoke("Level2Continue", kHandOverDelay);
}

// The brush's volume stays; the brush itself goes in the levels that have one.
void CharacterScript::takeBrush() {
    playCoinSound();
    show(WashingBrush);
    show(childAt(levelChild(layout::Course), layout::HorseSpot));
    switch (levelRules(curentLevel).brush) {
    case BrushPickUp::None: break;
    case BrushPickUp::Brush: hide(Brush); break;
    case BrushPickUp::Brush2: hide(Brush2); break;
    }
}

// The rider has brought the brush to the horse: the bathing view, with an empty bar and
// the hint where to wash.
void CharacterScript::openBathingView(GameObject& volume) {
    hide(&volume);
    playCoinSound();
    show(FadeIMG);
    if (Handler) Handler->showControls(MissionControls::OnFoot, false);
    show(childAt(levelChild(layout::Course), layout::BathingView));
    if (Handler) {
        Handler->showControls(MissionControls::Riding, false);
        hide(Handler->rider());
    }
    if (Handler2) setFill(Handler2->StaminaImage, 0);
    if (Handler3) show(Handler3->HandIMG2);
    invoke("FadeImgEnd", kEndSceneDelay);
    hide(WashingBrush);
}

// The rider has reached the training ring: the trick view, with the first trick's button.
void CharacterScript::openTrickRing(GameObject& volume) {
    hide(&volume);
    show(FadeIMG);
    show(levelChild(layout::TrickRing));
    if (Handler) {
        hide(Handler->rider());
        Handler->showControls(MissionControls::Riding, false);
    }
    show(Jump);
    invoke("FadeImgEnd", kEndSceneDelay);
}

// --- Pick-ups ------------------------------------------------------------------------------------

void CharacterScript::AppleCollection() {
    switch (levelRules(curentLevel).pickUps) {
    case PickUps::None: break;
    case PickUps::Collect: collect(); break;
    case PickUps::Wood: pickUpWood(); break;
    case PickUps::Eat: eat(); break;
    }
}

// Gathered: the level ends with the pick-up its rules name, and only with that one.
void CharacterScript::collect() {
    if (Apple) hide(&Apple->gameObject());
    ++AppleCount;
    playCoinSound();
    if (AppleCount == levelRules(curentLevel).pickUpsToEnd && goalReached()) fadeThen("Level4EndScene");
}

// A load of wood: the rider carries it, and the drop place shows.
void CharacterScript::pickUpWood() {
    if (Apple) hide(&Apple->gameObject());
    ++AppleCount;
    playCoinSound();
    show(Wood);
    show(levelChild(layout::Map));
}

// The horse stops to eat the apple, which stays on the ground until it is swallowed.
void CharacterScript::eat() {
    if (Apple) Apple->setEnabled(false);
    GameObject* horse = Handler ? Handler->horse() : nullptr;
    show(childAt(horse, layout::HorseMouthApple));
    if (Animator* animator = animatorOf(horse)) animator->play("Eat");
    startSequence(appleEatingDisable(Apple, stopSteering()));
    ++AppleCount;
    playCoinSound();
    if (AppleCount == levelRules(curentLevel).pickUpsToEnd && goalReached()) fadeThen("Level8EndScene");
}

// Each sequence swallows the apple it began with: a second apple touched meanwhile has a
// sequence of its own, and neither is left lying with its collider off.
Sequence CharacterScript::appleEatingDisable(Collider* apple, std::vector<InputListener*> stopped) {
    co_await Wait(kSwallowSeconds);
    hide(Appleinmouth);
    if (apple) hide(&apple->gameObject());
    co_await Wait(kChewSeconds);
    GameObject* horse = Handler ? Handler->horse() : nullptr;
    hide(childAt(horse, layout::HorseMouthApple));
    // The eating is over: the horse goes back to the state it rests in, so its head
    // comes up again.
    if (Animator* animator = animatorOf(horse)) animator->play(animator->defaultState);
    for (InputListener* listener : stopped) listener->setEnabled(true);
}

std::vector<InputListener*> CharacterScript::stopSteering() {
    std::vector<InputListener*> steering;
    if (InputListener* own = listenerOf(&gameObject())) steering.push_back(own);
    if (LocomotionController* controller = locomotionOf(&gameObject()))
        for (InputListener* lent : controller->listeners()) steering.push_back(lent);
    std::vector<InputListener*> stopped;
    for (InputListener* listener : steering) {
        if (!listener->enabled() || std::find(stopped.begin(), stopped.end(), listener) != stopped.end()) continue;
        listener->setEnabled(false);
        stopped.push_back(listener);
    }
    return stopped;
}

// --- Wood drops ---------------------------------------------------------------------------------

// The load goes onto the pile at the shed, and the woodpile is there for the next one.
void CharacterScript::DropBtnClicked() {
    hide(Wood);
    show(levelChild(layout::Course));
    hide(levelChild(layout::Map));
    if (GameObject* stacks = levelChild(layout::WoodStacks)) show(stacks->child(services().random->range(0, 2)));
    ++WoodCount;
    playCoinSound();
    if (WoodCount != kDropsToEnd || !goalReached()) return;
    hide(levelChild(layout::Course));
    show(FadeIMG);
    hide(levelChild(layout::WoodStacks));
    invoke("Level7EndScene", kEndSceneDelay);
}

// --- End scenes and the hand-over ------------------------------------------------------------------

void CharacterScript::Level1EndScene() {
    hide(FadeIMG);
    if (Handler) Handler->Comp();
}

void CharacterScript::Level4EndScene() {
    hide(FadeIMG);
    show(childAt(levelChild(layout::Map), layout::Treat));
    if (Handler) Handler->Comp();
}

void CharacterScript::Level5EndScene() {
    hide(FadeIMG);
    if (Handler) Handler->Comp();
}

void CharacterScript::Level7EndScene() {
    hide(FadeIMG);
    show(levelChild(layout::WoodDone));
    if (Handler) Handler->Comp();
}

void CharacterScript::Level8EndScene() {
    hide(FadeIMG);
    show(levelChild(layout::Map));
    if (Handler) Handler->Comp();
}

// The rider on foot leaves: the mount brings her back in the saddle.
void CharacterScript::Level2Continue() {
    hide(FadeIMG);
    if (Handler) {
        Handler->showControls(MissionControls::HorseNaming, true);
        Handler->Mountfunc();
    }
    hide(&gameObject());
}

void CharacterScript::FadeImgEnd() { hide(FadeIMG); }

// --- The trick sequence ----------------------------------------------------------------------------

// The training horse performs the trick of `parameter`; `next` comes when it is done.
void CharacterScript::startTrick(const char* parameter, const char* next, float seconds) {
    if (Animator* animator = animatorOf(TrainingHorse)) animator->setBool(parameter, true);
    invoke(next, seconds);
}

// The trick of `parameter` is done: its button goes and the next trick's comes.
void CharacterScript::endTrick(const char* parameter, GameObject* button, GameObject* nextButton) {
    if (Animator* animator = animatorOf(TrainingHorse)) animator->setBool(parameter, false);
    hide(button);
    show(nextButton);
}

void CharacterScript::JumpBtnClicked() { startTrick("Jump", "shakeheadtrue", kJumpSeconds); }
void CharacterScript::ShakeHeadBtnClicked() { startTrick("ShakeHead", "bowtrue", kShakeHeadSeconds); }
void CharacterScript::bowBtnClicked() { startTrick("Bow", "Circletrue", kBowSeconds); }
void CharacterScript::CircleBtnClicked() { startTrick("Circle", "Completetrue", kCircleSeconds); }

void CharacterScript::shakeheadtrue() { endTrick("Jump", Jump, ShakeHead); }
void CharacterScript::bowtrue() { endTrick("ShakeHead", ShakeHead, Bow); }
void CharacterScript::Circletrue() { endTrick("Bow", Bow, Circle); }

void CharacterScript::Completetrue() {
    endTrick("Circle", Circle, nullptr);
    if (Handler) Handler->Comp();
}

void CharacterScript::JumpForce() {
    if (RigidBody* body = bodyOf(&gameObject())) body->addForce(Vec3::up() * kJumpForce, ForceMode::Force);
}

// --- Registry ----------------------------------------------------------------------------------------

void CharacterScript::reflect(Reflect<CharacterScript>& r) {
    WM_FIELD(r, Handler);
    WM_FIELD(r, Handler2);
    WM_FIELD(r, Handler3);
    WM_FIELD(r, FadeIMG);
    WM_FIELD(r, Apple);
    WM_FIELD(r, Brush);
    WM_FIELD(r, Brush2);
    WM_FIELD(r, TrainingHorse);
    WM_FIELD(r, BucketInHand);
    WM_FIELD(r, WashingBrush);
    WM_FIELD(r, Wood);
    WM_FIELD(r, BrushCollectBtn);
    WM_FIELD(r, DropBtn);
    WM_FIELD(r, Jump);
    WM_FIELD(r, ShakeHead);
    WM_FIELD(r, Bow);
    WM_FIELD(r, Circle);
    WM_FIELD(r, CareModeBtn);
    WM_FIELD(r, curentLevel);
    WM_FIELD(r, AppleCount);
    WM_FIELD(r, WoodCount);
    WM_FIELD(r, Appleinmouth);
    WM_OPERATION(r, AppleCollection);
    WM_OPERATION(r, DropBtnClicked);
    WM_OPERATION(r, Level1EndScene);
    WM_OPERATION(r, Level4EndScene);
    WM_OPERATION(r, Level5EndScene);
    WM_OPERATION(r, Level7EndScene);
    WM_OPERATION(r, Level8EndScene);
    WM_OPERATION(r, Level2Continue);
    WM_OPERATION(r, FadeImgEnd);
    WM_OPERATION(r, JumpBtnClicked);
    WM_OPERATION(r, ShakeHeadBtnClicked);
    WM_OPERATION(r, bowBtnClicked);
    WM_OPERATION(r, CircleBtnClicked);
    WM_OPERATION(r, shakeheadtrue);
    WM_OPERATION(r, bowtrue);
    WM_OPERATION(r, Circletrue);
    WM_OPERATION(r, Completetrue);
    WM_OPERATION(r, JumpForce);
}

} // namespace wm
