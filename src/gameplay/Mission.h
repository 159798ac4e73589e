#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wm {

// The controls of the mission scene that the story shows and puts away.
enum class MissionControls {
    Play,             // the controls of play, shown when the objective is confirmed
    Riding,           // the riding buttons (hidden during the race's countdown)
    OnFoot,           // the on-foot control set
    TrainingControls, // the tutorial's training controls
    HorseNaming,      // the horse-naming dialog
    Objective,        // the objective dialog
};

// Why a level was lost, as the fail dialog says it.
enum class LossReason {
    Unsaid,      // a failure the level gives no reason for (a "Fail" volume)
    RivalFirst,  // the rival of a race reached its finish first
    OutOfHealth, // the wild animals' strikes took the horse's health
};

// The mission controller as the other components of the mission scene see it. They hold
// it (a scene reference, or the scene's one instance) and ask it only this: the level
// played and the characters, how far the level is decided and the calls that decide it,
// the coin sound and the HUD's counters, the controls the story changes and the mount.
// What the scene gives the controller stays its own (GameplayHandlerScript).
class Mission : public Component {
public:
    // Scene references to it name the controller's class.
    static constexpr const char* TypeName = "GameplayHandlerScript";

    // --- The level played and the characters ---------------------------------------------
    // The level object of this run (nullptr before the scene has started).
    [[nodiscard]] virtual GameObject* levelObject() const = 0;
    [[nodiscard]] virtual GameObject* horse() const = 0;
    [[nodiscard]] virtual GameObject* rider() const = 0;

    // --- Deciding the level --------------------------------------------------------------
    // From the objective's OK until the level completes or fails: animals move and attack.
    [[nodiscard]] virtual bool playing() const = 0;
    // Once the level's goal has been reached (Comp).
    [[nodiscard]] virtual bool goalDone() const = 0;
    // Every event that starts a completion calls it as it happens; false when the level
    // has already failed, and then that completion must not start.
    [[nodiscard]] virtual bool GoalReached() = 0;
    virtual void Comp() = 0;
    virtual void GameComplete() = 0;
    virtual void GameFail() = 0;
    // Fails the level as GameFail does, the fail dialog saying why.
    virtual void LoseLevel(LossReason reason) = 0;

    // --- Coins and the HUD ---------------------------------------------------------------
    virtual void playCoinSound() = 0;
    virtual void AddHealth(float amount) = 0;
    virtual void AddStamina(float amount) = 0;
    virtual void AddExperience(float amount) = 0;
    virtual void AddCash(int amount) = 0;
    virtual void DamageCall(float damage) = 0;
    // The kind of animal that fights the player now.
    virtual void noteAttacker(std::string kind) = 0;

    // --- The controls and the mount ------------------------------------------------------
    virtual void showControls(MissionControls controls, bool shown) = 0;
    virtual void Mountfunc() = 0;
};

} // namespace wm
