/*
 * Carries one mission from scene load to its end. start() reads the stored level number, fills the
 * per-level lists and shows the level, then schedules the placing of horse and rider, which runs
 * on as a chain of delayed operations. The objective's OK button hands over control and sets
 * isGameStart. After that, goals, damage and gains arrive through the Mission calls, and outcome_
 * settles which comes first, a goal or a failure, so that a level pays, unlocks and reports once.
 * Progress lives in the store; what differs between levels comes from levelRules().
 */
#include "gameplay/GameplayHandlerScript.h"

#include <algorithm>
#include <string_view>

#include "GameScenes.h"
#include "gameplay/Cash.h"
#include "gameplay/LevelRules.h"
#include "gameplay/MissionLevel.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/SceneRefs.h"
#include "gameplay/SceneryLayers.h"
#include "platform/Format.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Camera.h"
#include "platform/world/FreeLookCamera.h"
#include "progress/Keys.h"
#include "progress/StoredInt.h"

namespace wm {

namespace {

// AddStamina writes the "/ 100" of its text by hand, so the two have to change together.
constexpr float kMaxStamina = 100;
constexpr float kFailHealth = 2; // a level fails when health falls below this
constexpr int kCompletionReward = 1000;
constexpr int kVideoReward = 500;
// Paid on top of kCompletionReward, so it doubles the reward as long as the two are equal.
constexpr int kDoubleReward = 1000;
constexpr std::string_view kVideoClosedEarly = "Watch to the end to earn the reward";

// What the fail dialog says of each reason; an unsaid one leaves the line off.
std::string_view lossText(LossReason reason) {
    switch (reason) {
    case LossReason::Unsaid: break;
    case LossReason::RivalFirst: return "The rival reached the finish first";
    case LossReason::OutOfHealth: return "Your horse ran out of health";
    }
    // Reached for Unsaid; LoseLevel hides the reason line when it gets this empty text.
    return {};
}

std::string ratioText(float value, float maximum) { return formatGeneral(value) + " / " + formatGeneral(maximum); }

} // namespace

Store& GameplayHandlerScript::store() const { return *services().store; }

// --- Scene start ---------------------------------------------------------------------------

void GameplayHandlerScript::start() {
    services().ads->showBanner(BannerPosition::Top, BannerType::Standard);
    show(Player);
    // GameComplete stops the clock and NextBtnClicked reloads without starting it again, so a new
    // run has to set the scale back to 1 itself.
    setTimeScale(1);
    // Entries set in the scene are dropped: child i of LevelsObject is level i + 1, so the order
    // of the children is the order of the levels. Without LevelsObject the list stays empty.
    Levels.clear();
    if (LevelsObject) Levels = LevelsObject->children();
    setUpCamera();
    // Testing overwrites the saved progress, and has to do so before curentLevel is read below. As
    // both numbers become testLevel, completing it counts as completing the newest level and
    // unlocks the next.
    if (Testing) {
        store().setInt(keys::CurrentLevel, testLevel);
        store().setInt(keys::TotalLevels, testLevel);
    }
    // Kept as stored, even outside the table; takeLevelSetUps, showLevel and startLevel all work
    // from it, so it is read before them.
    curentLevel = store().getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    takeLevelSetUps();
    isGameStart = false;
    isGameComplete = false;
    showStartCash();
    health = currenthealth = store().getFloat(keys::HealthGameplay, keys::kDefaultHealthGameplay);
    showStartExperience();
    showLevel();
    // Health is already full here, so this just draws the bar and text: with 80 stored, min(80 +
    // 80, 80) = 80.
    AddHealth(health);
    // The same index Run() goes back to when running is switched off.
    setSpeedIndex(Player, 2);
    setSpeedIndex(Rider, 1);
    // A stored 0 means the sound is on.
    setShown(objectOf(GPSound), store().getInt(keys::Sound, keys::kDefaultSound) == 0);
    hide(GameplayButtons);
    startLevel();
    // The reports use this copy because GameComplete raises curentLevel before it reports: a
    // newest level 5 is reported as 5 while curentLevel is already 6.
    currentLevelGA = store().getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    services().analytics->progression(ProgressionStatus::Start, " Level Start " + std::to_string(currentLevelGA));
}

// Each level object's MissionLevel gives its entries of the per-level lists: its objective
// and its rider marker (entry L-1 for level L), its horse marker (the PlayerPos entry its
// rules name), and its mount places (PlayerPos entries 1 and 2): the played level's, or,
// where it has none, the first level's that has them. What a list holds besides stays.
void GameplayHandlerScript::takeLevelSetUps() {
    // The first level with two mount places is taken, and later replaced by the played level
    // alone. If levels 2 and 4 have places, playing 4 uses those of 4, and playing 7 uses those of
    // 2.
    const MissionLevel* mount = nullptr;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        // A skipped child still counts in i, so the levels after it keep their numbers.
        const auto* level = Levels[i] ? Levels[i]->getComponent<MissionLevel>() : nullptr;
        if (!level) continue;
        int number = static_cast<int>(i) + 1;
        setEntry(Objectives, i, level->Objective);
        setEntry(RiderPos, i, level->RiderPos);
        // A negative marker means that the rules name no place for the horse; cast to an index it
        // would become a huge number, hence the test before setEntry. Level 5, for one, fills
        // PlayerPos entry 4.
        if (int marker = levelRules(number).horseMarker; level->HorsePos && marker >= 0)
            setEntry(PlayerPos, static_cast<std::size_t>(marker), level->HorsePos);
        if (level->MountPos.size() >= 2 && (!mount || number == playedLevel(curentLevel))) mount = level;
    }
    // Entries 1 and 2 belong to Mountfunc. The markers written in the rules table (0, 4, 5, 7, 8,
    // 9, 12, 13) keep clear of them, and a new level's marker should too.
    if (mount) {
        setEntry(PlayerPos, 1, mount->MountPos[0]);
        setEntry(PlayerPos, 2, mount->MountPos[1]);
    }
}

void GameplayHandlerScript::setUpCamera() {
    if (!MainCamera) return;
    MainCamera->fieldOfView = 60;
    MainCamera->setLayerCullDistances(sceneryCullDistances());
}

void GameplayHandlerScript::showStartCash() {
    showCash(cashText, " " + std::to_string(store().getInt(keys::Cash, keys::kDefaultCash)));
}

void GameplayHandlerScript::showStartExperience() {
    // Set before showExperience, which draws this field against the total it is given.
    Experience = store().getFloat(keys::Experience, keys::kDefaultExperience);
    showExperience(store().getFloat(keys::TotalExperience, keys::kDefaultTotalExperience));
}

// The stored level number picks the level object and the objective; a number outside
// the levels plays the nearest one (the store keeps it), and lists shorter than the
// levels give their last entry.
void GameplayHandlerScript::showLevel() {
    // With 15 levels, a stored 20 plays level 15, index 14; if Objectives holds 12 texts, the text
    // shown is entry 11. When there is no entry at all, the label keeps what it had.
    long index = playedLevel(curentLevel) - 1L;
    CL = entryAt(Levels, clampedIndex(index, Levels.size()));
    show(CL);
    if (const auto* objective = valueAt(Objectives, clampedIndex(index, Objectives.size())))
        showText(ObjectiveText, *objective);
}

// What the level starts with, and when horse and rider are placed.
void GameplayHandlerScript::startLevel() {
    // Sets the visible figures and buttons at once and leaves the positions to UpdatePosition,
    // after the delay the level's rules give.
    const LevelRules& level = levelRules(curentLevel);
    switch (level.start) {
    case LevelStart::HorseAlone:
        show(Player);
        hide(Rider);
        setComponentEnabled(listenerOf(Player), true);
        break;
    case LevelStart::OnFoot:
        show(GirlBtns);
        hide(Player);
        break;
    case LevelStart::Riding: show(HorseBtns); break;
    }
    // The horse stays unable to move until OkBtnClicked turns its locomotion back on.
    if (level.horseWaitsForRidingOk) setComponentEnabled(locomotionOf(Player), false);
    invoke("UpdatePosition", level.positionDelay);
}

GameObject* GameplayHandlerScript::levelRiderMarker() const {
    // Entry L-1 for level L, or the last one when the list is shorter than the levels.
    return entryAt(RiderPos, clampedIndex(playedLevel(curentLevel) - 1L, RiderPos.size()));
}

// --- Placing horse and rider -----------------------------------------------------------------

void GameplayHandlerScript::UpdatePosition() {
    const LevelRules& level = levelRules(curentLevel);
    // The lone horse stands on the level's rider marker, not on a PlayerPos entry. Returning here
    // leaves the rider hidden, since RiderActive is not scheduled.
    if (level.start == LevelStart::HorseAlone) {
        placeOnMarker(Player, levelRiderMarker());
        aimCameraAt(HorseCameraTarget);
        return;
    }
    // The rider is moved while hidden and shown 0.2 s later by RiderActive, so the jump to the
    // marker is not seen.
    hide(Rider);
    // On foot the horse is left where it is: startLevel has hidden it, and Mountfunc places it
    // when the rider mounts.
    if (level.start == LevelStart::Riding) placeOnMarker(Player, entryAt(PlayerPos, level.horseMarker));
    placeOnMarker(Rider, levelRiderMarker());
    if (level.start == LevelStart::OnFoot) aimCameraAt(RiderCamTarget);
    invoke("RiderActive", 0.2f);
}

void GameplayHandlerScript::RiderActive() {
    // Second half of both placings: UpdatePosition schedules it at level start, and Mountfunc
    // reaches it through DelyMount. The camera turns here, after the rider stands on its marker,
    // because it takes its angle from the rider's heading.
    show(Rider);
    setComponentEnabled(listenerOf(Rider), true);
    turnCameraTo(Rider);
    show(entryAt(HorseItems, 0));
}

void GameplayHandlerScript::Mountfunc() {
    // Runs in three steps: horse and rider are put on the mount places now with the horse's
    // listener off, the rider is shown after 0.3 s, and the horse's listener comes back after 0.9
    // s. PlayerPos entry 1 is the horse's place and entry 2 the rider's.
    show(HorseBtns);
    setComponentEnabled(listenerOf(Player), false);
    show(Player);
    placeOnMarker(Player, entryAt(PlayerPos, 1));
    placeOnMarker(Rider, entryAt(PlayerPos, 2));
    invoke("DelyMount", 0.3f);
    invoke("delyplayermove", 0.9f);
}

void GameplayHandlerScript::DelyMount() { RiderActive(); }

void GameplayHandlerScript::delyplayermove() { setComponentEnabled(listenerOf(Player), true); }

void GameplayHandlerScript::RiderPosRot() { placeOnMarker(Rider, levelRiderMarker()); }

// Searches the scene on each call and may find none; aimCameraAt and turnCameraTo then do nothing.
FreeLookCamera* GameplayHandlerScript::freeLook() const { return scene().findOne<FreeLookCamera>(); }

void GameplayHandlerScript::aimCameraAt(GameObject* target) {
    if (auto* camera = freeLook()) camera->follow = camera->lookAt = target;
}

void GameplayHandlerScript::turnCameraTo(const GameObject* yawSource) {
    if (auto* camera = freeLook()) camera->horizontalAngle = headingOf(yawSource);
}

// --- Handing control to the player -------------------------------------------------------------

void GameplayHandlerScript::ObjectiveOkBtnClicked() {
    hide(CutSceneCamera);
    setComponentEnabled(MainCamera, true);
    hide(ObjectiveDialog);
    show(GameplayButtons);
    // From here on playing() answers true, until the level is completed or failed.
    isGameStart = true;
    show(cam);
    const LevelRules& level = levelRules(curentLevel);
    const GameObject* yawSource = Rider;
    // The tutorial swaps the play buttons shown above for its own controls, and turns the camera
    // by the horse, because startLevel has hidden the rider.
    if (level.tutorial) {
        hide(GameplayButtons);
        show(entryAt(TrainingObj, 1));
        show(TutorialPanel);
        yawSource = Player;
    } else {
        show(childAt(childAt(Rider, layout::RiderBody), layout::RiderGear));
    }
    turnCameraTo(yawSource);
    // The whistle stands in for btns at first.
    if (level.whistle) {
        hide(btns);
        show(WhistleBtn);
    }
    if (level.countdown) startSequence(CountDownfunc());
    // The course is a child of the level object and is shown after the objective has been
    // accepted.
    show(childAt(CL, layout::Course));
}

void GameplayHandlerScript::OkBtnClicked() {
    // Undoes the hold that startLevel puts on the horse of a level with horseWaitsForRidingOk.
    // Physics moves the body again once it is no longer kinematic.
    setComponentEnabled(locomotionOf(Player), true);
    if (auto* body = bodyOf(Player)) body->isKinematic = false;
    // Takes the free-look camera on CMCamera itself, not the one freeLook() finds, and ties it to
    // a child of the horse.
    if (auto* camera = CMCamera ? CMCamera->getComponent<FreeLookCamera>() : nullptr)
        camera->follow = camera->lookAt = childAt(Player, layout::HorseRideCamera);
    if (levelRules(curentLevel).opponentAtRidingOk) show(childAt(Opponent, layout::OpponentRider));
}

void GameplayHandlerScript::Run() {
    // Each press flips the state: from 0 the horse gets index 5 and RunBtnVal becomes 1, and the
    // next press brings back index 2 and 0.
    bool running = RunBtnVal == 0;
    setSpeedIndex(Player, running ? 5 : 2);
    RunBtnVal = running ? 1 : 0;
    showRunHighlights(running);
}

void GameplayHandlerScript::showRunHighlights(bool shown) {
    setShown(SpeedHighlight, shown);
    if (levelRules(curentLevel).tutorial) setShown(SpeedHighlight2, shown);
}

void GameplayHandlerScript::SetNewObjText(std::string text) {
    // Shown and stored together, and flushed at once so that the text is on disk without waiting
    // for the level end.
    showText(ObjectiveText, text);
    store().setText(keys::ObjectiveText, text);
    store().flush();
}

// --- The race countdown ------------------------------------------------------------------

Sequence GameplayHandlerScript::CountDownfunc() {
    // The player gets btns back after 1 + 3 × 1.5 + 1 = 6.5 s, and the enemy rider appears half a
    // second later, at 7 s. Changing a wait moves both.
    hide(btns);
    co_await Wait(1.0f);
    showCountdownStep("3");
    co_await Wait(1.5f);
    hideObjectOf(countDown);
    showCountdownStep("2");
    co_await Wait(1.5f);
    hideObjectOf(countDown);
    showCountdownStep("1");
    co_await Wait(1.5f);
    hideObjectOf(countDown);
    showCountdownStep("Go");
    co_await Wait(1.0f);
    hideObjectOf(countDown);
    playSound(GameStartSound);
    show(btns);
    co_await Wait(0.5f);
    EnemyRider();
}

void GameplayHandlerScript::showCountdownStep(const char* text) {
    // The text is set before the label is shown, so the previous step does not flash up.
    showText(countDown, text);
    playSound(countdownSound);
    showObjectOf(countDown);
}

void GameplayHandlerScript::EnemyRider() {
    show(Enemy);
    show(entryAt(HorseItems, 1));
    show(childAt(Enemy, layout::EnemyRiderFigure));
}

// --- Health, stamina, experience, cash -------------------------------------------------------------

// Heals up to the run's maximum health.
void GameplayHandlerScript::AddHealth(float amount) {
    // With a maximum of 100, 90 + 20 gives 100. There is no lower bound here.
    currenthealth = std::min(currenthealth + amount, health);
    showHealth();
}

void GameplayHandlerScript::DamageCall(float damage) {
    // A level can go on at exactly 2: from 10, a hit of 8 leaves 2, which is not below the limit,
    // and the next hit of whatever size fails the level here without being subtracted. A hit of 9
    // leaves 1 and fails it at once, at the end of this method.
    if (currenthealth <= kFailHealth) {
        LoseLevel(LossReason::OutOfHealth);
        return;
    }
    currenthealth -= damage;
    showHealth();
    show(DamageEffect);
    invoke("DamageEffectCall", 0.3f);
    if (currenthealth < kFailHealth) LoseLevel(LossReason::OutOfHealth);
}

void GameplayHandlerScript::DamageEffectCall() { hide(DamageEffect); }

void GameplayHandlerScript::showHealth() {
    // Divides by the run's maximum, so the stored health must not be 0.
    setFill(HealthBar, currenthealth / health);
    showText(HealthText, ratioText(currenthealth, health));
}

// Points beyond the total are kept; the level-up comes with the next gain, which it drops.
void GameplayHandlerScript::AddExperience(float amount) {
    // With a total of 100 and 95 gathered, a gain of 10 stores 105. The next gain finds 105 >=
    // 100, raises the player level by one, and sets the points to 0. The total itself is not
    // raised here.
    float total = store().getFloat(keys::TotalExperience, keys::kDefaultTotalExperience);
    float gathered = store().getFloat(keys::Experience, keys::kDefaultExperience);
    if (gathered >= total) {
        addToInt(store(), keys::PlayerLevel, keys::kDefaultPlayerLevel, 1);
        Experience = 0;
    } else {
        Experience = gathered + amount;
    }
    // Draws the Experience field, so it has to follow the branch that sets it. The stored value
    // reaches the disk with the next flush, at the latest at level end.
    showExperience(total);
    store().setFloat(keys::Experience, Experience);
}

void GameplayHandlerScript::showExperience(float total) {
    setFill(ExpereinceBar, Experience / total);
    showText(ExpereienceText, ratioText(Experience, total));
}

void GameplayHandlerScript::AddStamina(float amount) {
    // Held in this object alone and not stored, so a gain lasts for the current scene: 95 + 10
    // gives 100.
    stamina = std::min(stamina + amount, kMaxStamina);
    setFill(StaminaBar, stamina / kMaxStamina);
    showText(StaminaText, formatGeneral(stamina) + " / 100");
}

void GameplayHandlerScript::AddCash(int amount) { Cash = depositCash(store(), amount, cashText); }

// A goal reached after a failure completes nothing.
void GameplayHandlerScript::Comp() {
    // Claims the goal now although GameComplete follows two seconds later: a hit taken in between
    // finds outcome_ no longer open and cannot fail the level.
    if (!GoalReached()) return;
    isGameComplete = true;
    hide(GameplayButtons);
    playSound(CompleteSound);
    if (levelRules(curentLevel).countdown) hide(Enemy);
    invoke("GameComplete", 2.0f);
}

void GameplayHandlerScript::playCoinSound() { playSound(CoinSound); }

void GameplayHandlerScript::showControls(MissionControls controls, bool shown) {
    // TrainingObj entry 1 holds the training controls and entry 0 the horse naming;
    // ObjectiveOkBtnClicked counts on the same order.
    switch (controls) {
    case MissionControls::Play: setShown(GameplayButtons, shown); break;
    case MissionControls::Riding: setShown(btns, shown); break;
    case MissionControls::OnFoot: setShown(GirlBtns, shown); break;
    case MissionControls::TrainingControls: setShown(entryAt(TrainingObj, 1), shown); break;
    case MissionControls::HorseNaming: setShown(entryAt(TrainingObj, 0), shown); break;
    case MissionControls::Objective: setShown(ObjectiveDialog, shown); break;
    }
}

// --- Level end ---------------------------------------------------------------------------------------

bool GameplayHandlerScript::GoalReached() {
    // Can be called again at will: an open level becomes GoalReached, one already reached or
    // complete stays as it is and still answers true, and a failed one answers false.
    if (outcome_ == Outcome::Failed) return false;
    if (outcome_ == Outcome::Open) outcome_ = Outcome::GoalReached;
    return true;
}

// Completes once: no second reward, unlock or report, and nothing after a failure.
void GameplayHandlerScript::GameComplete() {
    // Asking GoalReached() here lets a caller complete the level directly, without Comp(). A
    // second call stops at the Complete test.
    if (!GoalReached() || outcome_ == Outcome::Complete) return;
    outcome_ = Outcome::Complete;
    Adcall();
    showAdaptiveBanner();
    show(CompleteDialog);
    isGameStart = false;
    // Time stands still behind the dialog; the restart and home buttons, or the next start(), set
    // it going again.
    setTimeScale(0);
    // Both numbers are read afresh, as unlockNextLevel compares and then writes them back.
    curentLevel = store().getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    totalLevels = unlockedLevels(store().getInt(keys::TotalLevels, keys::kDefaultTotalLevels));
    unlockNextLevel();
    AddCash(kCompletionReward);
    rewardPaid_ = kCompletionReward;
    showRewardPaid();
    store().flush(); // the unlock and the reward are on disk before the completion is reported
    services().analytics->progression(ProgressionStatus::Complete, " Level Complete " + std::to_string(currentLevelGA));
}

// Playing the newest unlocked level moves the current level on and unlocks the next one
// (up to the last level); replaying an older level stores nothing.
void GameplayHandlerScript::unlockNextLevel() {
    // At 5 of 5 both become 6; at 3 of 5 nothing is stored. At 15 of 15 the current level becomes
    // 16 while the total stays 15: that 16 sends NextBtnClicked to the main menu, and a later
    // start() plays level 15 for it.
    if (curentLevel != totalLevels || curentLevel > kLevelCount) return;
    ++curentLevel;
    if (totalLevels < kLevelCount) ++totalLevels;
    store().setInt(keys::CurrentLevel, curentLevel);
    store().setInt(keys::TotalLevels, totalLevels);
}

void GameplayHandlerScript::GameFail() { LoseLevel(LossReason::Unsaid); }

// Fails only a level that is still open: once its goal is reached, the completion wins.
void GameplayHandlerScript::LoseLevel(LossReason reason) {
    // Also keeps repeated hits at low health from showing the dialog or reporting twice. Unlike
    // GameComplete, a failure leaves the clock running.
    if (outcome_ != Outcome::Open) return;
    outcome_ = Outcome::Failed;
    Adcall();
    showAdaptiveBanner();
    std::string_view why = lossText(reason);
    showText(FailReasonText, std::string(why));
    // Without a reason the label's object is hidden, so the dialog has no blank line.
    setShown(objectOf(FailReasonText), !why.empty());
    show(FailDialog);
    hide(GameplayButtons);
    isGameStart = false;
    playSound(FailSound);
    store().flush(); // what the level earned until now is on disk before the failure is reported
    services().analytics->progression(ProgressionStatus::Fail, " Level Fail " + std::to_string(currentLevelGA));
}

// --- Pause and leaving ---------------------------------------------------------------------------------

void GameplayHandlerScript::setTimeScale(float scale) { scene().host().clock().setTimeScale(scale); }

void GameplayHandlerScript::PauseBtnClicked() {
    // Pausing swaps the standard banner for the adaptive one; ResumeBtnClicked swaps it back.
    setTimeScale(0);
    show(PauseDialog);
    Adcall();
    showAdaptiveBanner();
}

void GameplayHandlerScript::ResumeBtnClicked() {
    setTimeScale(1);
    hide(PauseDialog);
    showSimpleBanner();
}

// After the last level has been unlocked in this scene, restart leaves for the main menu.
void GameplayHandlerScript::RestartBtnClicked() {
    setTimeScale(1);
    // totalLevels starts at 0 and is filled by GameComplete, so after a failure the scene reloads
    // even with 15 levels unlocked. Completing level 14 as the newest makes it 15, and restart
    // then goes to the menu.
    if (totalLevels >= kLevelCount) scene().host().loadScene(kMainMenuScene.name);
    else scene().host().reloadScene();
    services().ads->hideBanner();
}

void GameplayHandlerScript::NextBtnClicked() {
    curentLevel = store().getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    totalLevels = unlockedLevels(store().getInt(keys::TotalLevels, keys::kDefaultTotalLevels));
    // Above the count means that the last level is done. Otherwise start() of the reloaded scene
    // picks up the level number GameComplete stored.
    if (curentLevel > kLevelCount) scene().host().loadScene(kMainMenuScene.name);
    else scene().host().reloadScene();
}

void GameplayHandlerScript::HomeBtnClicked() {
    // Leaving from the pause or the complete dialog finds the clock stopped, and the scale would
    // go along to the menu.
    setTimeScale(1);
    scene().host().loadScene(kMainMenuScene.name);
    services().ads->hideBanner();
}

// --- Ads -------------------------------------------------------------------------------------------------

void GameplayHandlerScript::Adcall() { showInterstitialIfReady(*services().ads); }

void GameplayHandlerScript::showAdaptiveBanner() {
    replaceBanner(*services().ads, BannerPosition::Top, BannerType::Adaptive);
}

void GameplayHandlerScript::showSimpleBanner() {
    replaceBanner(*services().ads, BannerPosition::Top, BannerType::Standard);
}

void GameplayHandlerScript::VideoButtonClicked() {
    if (!services().ads->rewardedReady()) return;
    // The result comes back through a callback that holds this object, so it goes through
    // guarded() before the ads get it.
    services().ads->showRewarded(guarded([this](bool completed) { CompleteMethod(completed); }));
}

// A video closed early pays nothing, and the note under its button says why; a video
// watched to the end (the button stays for another go) takes the note away.
void GameplayHandlerScript::CompleteMethod(bool completed) {
    if (!completed) {
        showClosedEarly(VideoNote);
        return;
    }
    // Not added to rewardPaid_: the reward line counts what the level paid, and this video is
    // separate from it.
    depositCash(store(), kVideoReward, cashText);
    store().flush();
    hideObjectOf(VideoNote);
}

void GameplayHandlerScript::doublereward() {
    if (services().ads->rewardedReady())
        services().ads->showRewarded(guarded([this](bool completed) { CompleteDouble(completed); }));
    // The button goes away whether or not a video was ready, so there is one try, and closing the
    // video early uses it up.
    hide(DoubleRewardBtn);
}

// The reward line tells what the level paid in all: 2000 once the video has doubled it.
void GameplayHandlerScript::CompleteDouble(bool completed) {
    if (!completed) {
        showClosedEarly(DoubleRewardNote);
        return;
    }
    depositCash(store(), kDoubleReward, cashText);
    store().flush();
    // Raised before showRewardPaid, which prints this sum: 1000 + 1000 = 2000.
    rewardPaid_ += kDoubleReward;
    showRewardPaid();
}

void GameplayHandlerScript::showClosedEarly(Label* note) {
    showText(note, std::string(kVideoClosedEarly));
    showObjectOf(note);
}

void GameplayHandlerScript::showRewardPaid() {
    showText(RewardText, "Reward: " + std::to_string(rewardPaid_) + " coins");
}

// --- Registry ----------------------------------------------------------------------------------------------

void GameplayHandlerScript::reflect(Reflect<GameplayHandlerScript>& r) {
    // Field and operation names are registered as spelled. The operations started with invoke
    // (UpdatePosition, RiderActive, DelyMount, delyplayermove, DamageEffectCall, GameComplete) are
    // named there as text, so a rename must change the string too.
    WM_FIELD(r, Testing);
    WM_FIELD(r, testLevel);
    WM_FIELD(r, Player);
    WM_FIELD(r, RiderCamTarget);
    WM_FIELD(r, HorseCameraTarget);
    WM_FIELD(r, Enemy);
    WM_FIELD(r, PauseDialog);
    WM_FIELD(r, CompleteDialog);
    WM_FIELD(r, FailDialog);
    WM_FIELD(r, ObjectiveDialog);
    WM_FIELD(r, GameplayButtons);
    WM_FIELD(r, btns);
    WM_FIELD(r, Objectives);
    WM_FIELD(r, HealthText);
    WM_FIELD(r, StaminaText);
    WM_FIELD(r, ExpereienceText);
    WM_FIELD(r, HealthBar);
    WM_FIELD(r, StaminaBar);
    WM_FIELD(r, ExpereinceBar);
    WM_FIELD(r, Experience);
    WM_FIELD(r, cashText);
    WM_FIELD(r, ObjectiveText);
    WM_FIELD(r, TutorialPanel);
    WM_FIELD(r, TrainingObj);
    WM_FIELD(r, countDown);
    WM_FIELD(r, cam);
    WM_FIELD(r, curentLevel);
    WM_FIELD(r, totalLevels);
    WM_FIELD(r, DamageEffect);
    WM_FIELD(r, CL);
    WM_FIELD(r, Levels);
    WM_FIELD(r, LevelsObject);
    WM_FIELD(r, MainCamera);
    WM_FIELD(r, currentLevelGA);
    WM_FIELD(r, health);
    WM_FIELD(r, currenthealth);
    WM_FIELD(r, stamina);
    WM_FIELD(r, Cash);
    WM_FIELD(r, isGameStart);
    WM_FIELD(r, isGameComplete);
    WM_FIELD(r, AttackingAnimal);
    WM_FIELD(r, SpeedHighlight);
    WM_FIELD(r, SpeedHighlight2);
    WM_FIELD(r, WhistleBtn);
    WM_FIELD(r, Rider);
    WM_FIELD(r, PlayerPos);
    WM_FIELD(r, RiderPos);
    WM_FIELD(r, Opponent);
    WM_FIELD(r, HorseItems);
    WM_FIELD(r, CMCamera);
    WM_FIELD(r, CompleteSound);
    WM_FIELD(r, FailSound);
    WM_FIELD(r, CoinSound);
    WM_FIELD(r, GPSound);
    WM_FIELD(r, DoubleRewardBtn);
    WM_FIELD(r, CutSceneCamera);
    WM_FIELD(r, GirlBtns);
    WM_FIELD(r, HorseBtns);
    WM_FIELD(r, countdownSound);
    WM_FIELD(r, GameStartSound);
    WM_FIELD(r, RunBtnVal);
    WM_FIELD(r, RewardText);
    WM_FIELD(r, DoubleRewardNote);
    WM_FIELD(r, VideoNote);
    WM_FIELD(r, FailReasonText);
    WM_OPERATION(r, UpdatePosition);
    WM_OPERATION(r, RiderActive);
    WM_OPERATION(r, Mountfunc);
    WM_OPERATION(r, DelyMount);
    WM_OPERATION(r, delyplayermove);
    WM_OPERATION(r, ObjectiveOkBtnClicked);
    WM_OPERATION(r, OkBtnClicked);
    WM_OPERATION(r, Run);
    WM_OPERATION(r, RiderPosRot);
    WM_OPERATION(r, SetNewObjText);
    WM_OPERATION(r, CountDownfunc);
    WM_OPERATION(r, EnemyRider);
    WM_OPERATION(r, AddHealth);
    WM_OPERATION(r, DamageCall);
    WM_OPERATION(r, DamageEffectCall);
    WM_OPERATION(r, AddExperience);
    WM_OPERATION(r, AddStamina);
    WM_OPERATION(r, AddCash);
    WM_OPERATION(r, Comp);
    WM_OPERATION(r, GameComplete);
    WM_OPERATION(r, GameFail);
    WM_OPERATION(r, PauseBtnClicked);
    WM_OPERATION(r, ResumeBtnClicked);
    WM_OPERATION(r, RestartBtnClicked);
    WM_OPERATION(r, NextBtnClicked);
    WM_OPERATION(r, HomeBtnClicked);
    WM_OPERATION(r, Adcall);
    WM_OPERATION(r, showAdaptiveBanner);
    WM_OPERATION(r, showSimpleBanner);
    WM_OPERATION(r, VideoButtonClicked);
    WM_OPERATION(r, CompleteMethod);
    WM_OPERATION(r, doublereward);
    WM_OPERATION(r, CompleteDouble);
}

} // namespace wm
