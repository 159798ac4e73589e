#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class AudioSource;
class Camera;
class Label;
class Store;
struct HorseControls;

// The free ride's controller, one per "Horse Scene": it places horse and rider, shows the
// objective dialog whose button starts the ride, counts the ride's time down and ends it
// with a dialog naming the horse, pauses, resumes, restarts and leaves, toggles walking
// and running, and lets the player buy or select the current horse.
//
// The current horse (`currentBus`) is the ridden one until the player picks a horse
// standing in the field (RayCastScript); from then on buying and selecting work on the
// picked horse. The purchase dialog's confirmation buys the horse the dialog was opened
// for. The end dialog always names the horse that is ridden.
class FreeRideMode : public Component {
public:
    WM_COMPONENT(FreeRideMode);

    // --- Scene fields, in declaration order ----------------------------------------------
    int currentBus = 1;
    bool isGameStart = false;
    GameObject* btns = nullptr;
    GameObject* GameplayButtons = nullptr; // hidden until the ride starts
    GameObject* PauseDialog = nullptr;
    GameObject* ObjectiveDialog = nullptr;
    GameObject* cam = nullptr; // the riding camera, shown when the ride starts
    Camera* MainCamera = nullptr;
    GameObject* SpeedHighlight = nullptr;
    std::vector<GameObject*> HorseItems;
    GameObject* Player = nullptr; // the horse
    GameObject* Rider = nullptr;
    AudioSource* GPSound = nullptr;
    GameObject* EndDialog = nullptr;
    float timeRemaining = 30;
    bool timerIsRunning = false;
    Label* timeText = nullptr;
    GameObject* PlayerPos = nullptr;
    GameObject* RiderPos = nullptr;
    Label* EndText = nullptr;
    std::vector<std::string> HorseNames; // horse n at n - 1
    Label* cashText = nullptr;
    GameObject* BuyButton = nullptr;
    Label* VehiclePriceText = nullptr;
    GameObject* BuyDialog = nullptr;
    GameObject* NotEnoughCashDialog = nullptr;
    std::vector<int> WolfPrices; // horse n at n - 1
    GameObject* SelectBTN = nullptr;
    GameObject* HorsePriceIMG = nullptr;
    GameObject* Loading = nullptr;
    int RunBtnVal = 0; // 0 walking, 1 running
    // The words of RIDE and BUY, naming the horse they are for: "RIDE AGAIN" for the one
    // ridden now, "RIDE GREY", "BUY GREY" for a horse of the field.
    Label* SelectText = nullptr;
    Label* BuyText = nullptr;

    // Sets the ride up, with the objective dialog open and the horse running.
    void start() override;
    // Counts the ride's time down in game time and ends the ride when it is up.
    void update() override;

    void DisplayTime(float timeToDisplay);
    void ObjectiveOkBtnClicked();
    void PauseBtnClicked();
    void ResumeBtnClicked();
    void RestartBtnClicked();
    void HomeBtnClicked();
    void Run();
    void BusStatus(int busNumber);
    void BuyButtonClicked();
    void YesButtonClickedBuyDialog();
    void SelectButtonClicked();
    void LoadLevel();
    void Adcall();

    // A horse standing in the field was picked: it becomes the current horse.
    void HorsePicked(int busNumber);
    // The purchase dialog was opened for a horse of the field: its confirmation buys that
    // horse, whatever is picked in the meantime.
    void PurchaseOffered(int busNumber);

    static void reflect(Reflect<FreeRideMode>& r);

private:
    [[nodiscard]] Store& store() const;
    void setTimeScale(float scale);
    void placeCharacters();
    void turnCameraToRider();
    void endRide();
    [[nodiscard]] const int* priceOf(int busNumber) const;
    [[nodiscard]] HorseControls controls() const;
    [[nodiscard]] std::string horseName(int busNumber) const;
    void nameHorseControls();
    [[nodiscard]] bool buyCurrentHorse();
    void leaveFreeRide();

    int riddenBus_ = 1;  // the horse of this ride, from "SelectedBus" at the scene start
    int offeredBus_ = 1; // the horse the purchase dialog was last opened for
};

} // namespace wm
