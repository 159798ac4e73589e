#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Label;
class Store;

// The horse shop of the main menu: six horses, numbered 1 to 6, browsed with left and
// right while the shop camera flies from one horse's viewpoint to the next. An owned
// horse becomes the horse in use as soon as it is shown; one that is not owned shows its
// lock, its price and the buy button. Horse 1 is free and owned from the start.
class CarSelectionScript : public Component {
public:
    WM_COMPONENT(CarSelectionScript);
    static constexpr int kHorses = 6;

    // --- Scene fields, in declaration order ------------------------------------------------
    Label* cashText = nullptr;
    Label* CashTextShop = nullptr;
    GameObject* BuyButton = nullptr;
    GameObject* Locked = nullptr;
    Label* VehiclePriceText = nullptr;
    GameObject* BuyDialog = nullptr;
    GameObject* NotEnoughCashDialog = nullptr;
    GameObject* VideoButton = nullptr;
    std::vector<int> WolfPrices; // horse n at n - 1
    int currentBus = 1;          // the horse shown now
    GameObject* NotEnoughText = nullptr;
    GameObject* Can = nullptr;
    GameObject* Loading = nullptr;
    GameObject* Cam = nullptr;
    std::vector<GameObject*> CamPoints; // the camera's viewpoint of horse n at n - 1
    bool ismove = false;                // the camera is flying to the shown horse
    GameObject* SelectBTN = nullptr;
    GameObject* HorsePriceIMG = nullptr;

    // Horse 1 shown and in use, the game clock running, the camera on horse 1.
    void start() override;
    // The camera flight and the video button.
    void update() override;

    void BusStatus(int horse);
    void PlayerTextureBtnClicked(int horse);
    void LeftButtonClicked();
    void RightButtonClicked();
    void BuyButtonClicked();
    void OkButtonNotEnoughCash();
    void NoButtonClickedBuyDialog();
    void YesButtonClickedBuyDialog();
    void SelectButtonClicked();
    void BackBtnClicked();
    void VideoButtonClicked();
    void CompleteMethod(bool finished);
    void AdCall();

    static void reflect(Reflect<CarSelectionScript>& r);

private:
    [[nodiscard]] Store& store() const;
    [[nodiscard]] int priceOf(int horse) const;
    void showOwned(int horse);
    void showForSale(int horse);
    void placeCameraAtOnce();
    void flyCamera();
};

} // namespace wm
