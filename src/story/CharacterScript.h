#pragma once

#include <vector>

#include "platform/SceneRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace wm {

template <class C> class Reflect;

class Collider;
class Mission;
class HorseBathing;
class InputListener;
class PlayerScript;

// The story events of a player's character (the horse, the rider on foot): the tagged
// volumes it walks or rides into count pick-ups, swap what the level shows, hand the
// rider over to the horse, offer the drop button and the trick buttons, and end the
// level through the controller. The level's content is in the scene; this only shows
// and hides it, and the level rules say what differs by level.
class CharacterScript : public Component {
public:
    WM_COMPONENT(CharacterScript);

    Mission* Handler = nullptr;
    HorseBathing* Handler2 = nullptr; // its bar is emptied when the bathing view opens
    PlayerScript* Handler3 = nullptr; // its bathing hint is shown with the bathing view
    GameObject* FadeIMG = nullptr;    // the fade over a change of view
    Collider* Apple = nullptr;        // the pick-up touched last
    GameObject* Brush = nullptr;      // the brush by the barn
    GameObject* Brush2 = nullptr;     // the brush of the hay store
    GameObject* TrainingHorse = nullptr;
    GameObject* BucketInHand = nullptr;
    GameObject* WashingBrush = nullptr; // in the rider's hand
    GameObject* Wood = nullptr;         // the load the rider carries
    GameObject* BrushCollectBtn = nullptr;
    GameObject* DropBtn = nullptr;
    GameObject* Jump = nullptr;
    GameObject* ShakeHead = nullptr;
    GameObject* Bow = nullptr;
    GameObject* Circle = nullptr;
    GameObject* CareModeBtn = nullptr;
    int curentLevel = 0;
    int AppleCount = 0; // pick-ups collected in this level
    int WoodCount = 0;  // loads of wood dropped in this level
    GameObject* Appleinmouth = nullptr;

    // Reads the level number, before any volume can reach the character (a volume met in
    // the frame it is first shown comes before its first update).
    void awake() override;
    // The story event of the tag of the volume the character met.
    void onTriggerEnter(Collider& other) override;

    void AppleCollection();
    void DropBtnClicked();

    // The end scenes and the hand-over, each called by name a moment after its event.
    void Level1EndScene();
    void Level4EndScene();
    void Level5EndScene();
    void Level7EndScene();
    void Level8EndScene();
    void Level2Continue();
    void FadeImgEnd();

    // The tricks of the training horse, one button after the other.
    void JumpBtnClicked();
    void ShakeHeadBtnClicked();
    void bowBtnClicked();
    void CircleBtnClicked();
    void shakeheadtrue();
    void bowtrue();
    void Circletrue();
    void Completetrue();

    void JumpForce();

    static void reflect(Reflect<CharacterScript>& r);

private:
    [[nodiscard]] GameObject* levelChild(ChildSlot slot) const;
    // Tells the controller the level's goal is reached; false when the level has already
    // failed (or there is no controller), and then no completion starts.
    [[nodiscard]] bool goalReached() const;
    void playCoinSound() const;
    void fadeThen(const char* endScene);
    void advanceCheckpointChain();
    void finishRide(GameObject& volume);
    void handOverToHorse(GameObject& volume);
    void takeBrush();
    void openBathingView(GameObject& volume);
    void openTrickRing(GameObject& volume);
    void collect();
    void pickUpWood();
    void eat();
    // Eats `apple`, the pick-up it began with, with the listeners it switched off.
    Sequence appleEatingDisable(Collider* apple, std::vector<InputListener*> stopped);
    // The listeners now steering this character: its own and those lent to its controller
    // (a rider in the saddle), switched off; each is returned to be switched on again.
    [[nodiscard]] std::vector<InputListener*> stopSteering();
    void startTrick(const char* parameter, const char* next, float seconds);
    void endTrick(const char* parameter, GameObject* button, GameObject* nextButton);
};

} // namespace wm
