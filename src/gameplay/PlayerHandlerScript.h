#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;
class Label;

// Sits on the player's character: turns its contacts with tagged trigger volumes into
// level events (cash pick-ups, map reveals, fail and end zones, and the goals that the
// level rules give a "Complete" volume or a count of pick-ups), and carries the
// tutorial's power step, the pick button, the model swap and the black fade image.
class PlayerHandlerScript : public Component {
public:
    WM_COMPONENT(PlayerHandlerScript);

    Mission* Handler = nullptr;
    GameObject* BlackImg = nullptr; // full-screen black fade
    int coincount = 0;              // "Checkpoint" pick-ups collected in this run
    int curentLevel = 0;
    std::vector<Label*> cashText;

    // Reads the level number.
    void start() override;
    // Reacts to the tag of the volume the character met.
    void onTriggerEnter(Collider& other) override;

    void CompleteEventCall();
    void GameComplete();
    void PowerBtnTutorialClicked();
    void RigidBodyKinematicFalse();
    void TutorialComplete();
    void PickBtnClicked();
    void JumpStopEventCall();
    void ChildOn();
    void BlackImgFalse();

    static void reflect(Reflect<PlayerHandlerScript>& r);

private:
    [[nodiscard]] GameObject* levelObject() const;
    // Tells the controller the level's goal is reached; false when the level has
    // already failed (or there is no controller), and then no completion starts.
    [[nodiscard]] bool goalReached() const;
    void revealMap();
    void collectCheckpoint(GameObject& volume);
    [[nodiscard]] bool checkpointsCompleteLevel() const;
    void handStickTo(GameObject* player);
};

} // namespace wm
