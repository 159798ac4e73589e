#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gameplay/Mission.h"
#include "platform/core/Sequence.h"

namespace wm {

template <class C> class Reflect;

class AudioSource;
class Camera;
class FreeLookCamera;
class Image;
class Label;
class Store;

// The mission controller: one per gameplay scene. It sets the level up from the stored
// level number, places horse and rider, keeps health, stamina, experience and cash, ends
// the level (complete or failed), pauses, and leaves the scene. Every other mission
// component reaches it through a scene reference or by finding its single instance, and
// sees only its Mission view.
class GameplayHandlerScript final : public Mission {
public:
    WM_COMPONENT(GameplayHandlerScript);

    // --- Scene fields, in declaration order ----------------------------------------------
    bool Testing = false; // forces `testLevel` as the current and highest unlocked level
    int testLevel = 1;
    GameObject* Player = nullptr; // the horse
    GameObject* RiderCamTarget = nullptr;
    GameObject* HorseCameraTarget = nullptr;
    GameObject* Enemy = nullptr; // the enemy rider of the countdown race
    GameObject* PauseDialog = nullptr;
    GameObject* CompleteDialog = nullptr;
    GameObject* FailDialog = nullptr;
    GameObject* ObjectiveDialog = nullptr;
    GameObject* GameplayButtons = nullptr;
    GameObject* btns = nullptr;          // hidden during the race countdown
    std::vector<std::string> Objectives; // per level, entry L-1
    Label* HealthText = nullptr;
    Label* StaminaText = nullptr;
    Label* ExpereienceText = nullptr;
    Image* HealthBar = nullptr;
    Image* StaminaBar = nullptr;
    Image* ExpereinceBar = nullptr;
    float Experience = 0;
    std::vector<Label*> cashText;
    Label* ObjectiveText = nullptr;
    GameObject* TutorialPanel = nullptr;
    std::vector<GameObject*> TrainingObj;
    Label* countDown = nullptr;
    GameObject* cam = nullptr;
    int curentLevel = 0;
    int totalLevels = 0; // 0 until completion or the next button reads it
    GameObject* DamageEffect = nullptr;
    GameObject* CL = nullptr; // the level object of this run
    std::vector<GameObject*> Levels;
    GameObject* LevelsObject = nullptr;
    Camera* MainCamera = nullptr;
    int currentLevelGA = 0;
    float health = 0; // maximum health of this run
    float currenthealth = 0;
    float stamina = 0;
    int Cash = 0;
    bool isGameStart = false;
    bool isGameComplete = false;
    std::string AttackingAnimal;
    GameObject* SpeedHighlight = nullptr;
    GameObject* SpeedHighlight2 = nullptr;
    GameObject* WhistleBtn = nullptr;
    GameObject* Rider = nullptr;
    std::vector<GameObject*> PlayerPos;
    std::vector<GameObject*> RiderPos; // per level, entry L-1
    GameObject* Opponent = nullptr;
    std::vector<GameObject*> HorseItems;
    GameObject* CMCamera = nullptr;
    AudioSource* CompleteSound = nullptr;
    AudioSource* FailSound = nullptr;
    AudioSource* CoinSound = nullptr;
    AudioSource* GPSound = nullptr;
    GameObject* DoubleRewardBtn = nullptr;
    GameObject* CutSceneCamera = nullptr;
    GameObject* GirlBtns = nullptr;
    GameObject* HorseBtns = nullptr;
    AudioSource* countdownSound = nullptr;
    AudioSource* GameStartSound = nullptr;
    int RunBtnVal = 0;
    // The complete dialog's line of the reward paid, and the notes beside the double
    // reward and the coin video that say why a video closed early paid nothing.
    Label* RewardText = nullptr;
    Label* DoubleRewardNote = nullptr;
    Label* VideoNote = nullptr;
    Label* FailReasonText = nullptr; // the fail dialog's line of why the level was lost

    // Sets the level up from the stored level number.
    void start() override;

    // --- Set-up and play ---------------------------------------------------------------
    void UpdatePosition();
    void RiderActive();
    void Mountfunc() override;
    void DelyMount();
    void delyplayermove();
    void ObjectiveOkBtnClicked();
    void OkBtnClicked();
    void Run();
    void RiderPosRot();
    void SetNewObjText(std::string text);
    Sequence CountDownfunc();
    void EnemyRider();

    // --- Vitals and money ----------------------------------------------------------------
    void AddHealth(float amount) override;
    void DamageCall(float damage) override;
    void DamageEffectCall();
    void AddExperience(float amount) override;
    void AddStamina(float amount) override;
    void AddCash(int amount) override;
    void Comp() override;
    // The level's goal is reached: from now on a failure changes nothing and the
    // completion under way follows on its schedule. Every event that starts a completion
    // (end volumes, the goal of a race, the pick button, the tutorial, story and care
    // events) calls it at the moment it happens. False when the level has already
    // failed: then that completion must not start.
    [[nodiscard]] bool GoalReached() override;

    // --- Level end, pause, leaving -------------------------------------------------------
    void GameComplete() override;
    void GameFail() override;
    void LoseLevel(LossReason reason) override;
    void PauseBtnClicked();
    void ResumeBtnClicked();
    void RestartBtnClicked();
    void NextBtnClicked();
    void HomeBtnClicked();
    void Adcall();
    void showAdaptiveBanner();
    void showSimpleBanner();
    void VideoButtonClicked();
    void CompleteMethod(bool completed);
    void doublereward();
    void CompleteDouble(bool completed);

    // --- The view of the other components ---------------------------------------------------
    [[nodiscard]] GameObject* levelObject() const override { return CL; }
    [[nodiscard]] GameObject* horse() const override { return Player; }
    [[nodiscard]] GameObject* rider() const override { return Rider; }
    [[nodiscard]] bool playing() const override { return isGameStart; }
    [[nodiscard]] bool goalDone() const override { return isGameComplete; }
    void playCoinSound() override;
    void noteAttacker(std::string kind) override { AttackingAnimal = std::move(kind); }
    void showControls(MissionControls controls, bool shown) override;

    static void reflect(Reflect<GameplayHandlerScript>& r);

private:
    [[nodiscard]] Store& store() const;
    void takeLevelSetUps();
    void setUpCamera();
    void showStartCash();
    void showStartExperience();
    void showLevel();
    void startLevel();
    [[nodiscard]] GameObject* levelRiderMarker() const;
    void showHealth();
    void showExperience(float total);
    [[nodiscard]] FreeLookCamera* freeLook() const;
    void aimCameraAt(GameObject* target);
    void turnCameraTo(const GameObject* yawSource);
    void setTimeScale(float scale);
    void unlockNextLevel();
    void showRunHighlights(bool shown);
    void showCountdownStep(const char* text);
    void showRewardPaid();
    void showClosedEarly(Label* note);

    // How far the level is decided: the first decisive event, a goal reached or a
    // failure, decides it, and it completes or fails once per scene.
    enum class Outcome { Open, GoalReached, Complete, Failed };
    Outcome outcome_ = Outcome::Open;
    int rewardPaid_ = 0; // coins paid for completing the level, with the double reward
};

} // namespace wm
