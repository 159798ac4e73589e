#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class FreeRideMode;
class Label;
class Store;

// Picking a horse that stands in the free ride's field by pointing at it from close by: a
// ray from the component's object along its forward direction that meets a horse of a
// known coat (told by its collider's tag) within 2 units opens that coat's information
// panel and shows the buy or select control for that horse; meeting anything else closes
// the panels; meeting nothing changes nothing. Carried by an object that rides with the
// player, facing forward.
//
// Each coat is a horse of the shop: the picked horse's own record says which one, and its
// own ownership flag and price decide its controls. Picking makes it the free ride's
// current horse, so that the purchase dialog's confirmation (FreeRideMode) buys it and the
// select button rides it.
class RayCastScript : public Component {
public:
    WM_COMPONENT(RayCastScript);

    // The record of one standing horse, on the horse's own object (the one whose collider
    // carries its coat's tag).
    class Horse : public Component {
    public:
        WM_COMPONENT(Horse);

        std::string Name;
        int status = 0;    // nonzero while the horse may be selected: refreshed from its
                           // ownership flag each time it is picked
        int busNumber = 0; // which horse of the shop it is (2 to 6 for the five coats)

        static void reflect(Reflect<Horse>& r);
    };

    // --- Scene fields, in declaration order ----------------------------------------------
    std::vector<Horse*> HrosesInfo;
    Label* cashText = nullptr;
    GameObject* BuyButton = nullptr;
    GameObject* Locked = nullptr;
    Label* VehiclePriceText = nullptr;
    GameObject* BuyDialog = nullptr;
    GameObject* NotEnoughCashDialog = nullptr;
    GameObject* VideoButton = nullptr;
    std::vector<int> HorsePrices; // horse n at n - 1
    GameObject* NotEnoughText = nullptr;
    GameObject* SelectBTN = nullptr;
    GameObject* HorsePriceIMG = nullptr;
    std::vector<GameObject*> Info; // one panel per coat: Grey, DarkGrey, Black, Brown, Haki
    int currentBus = 1;            // the horse the buy button works on: the picked one

    // Starts from the horse in use.
    void start() override;
    // The pointing test, from where the rider stands after this frame's move.
    void update() override;

    void hideallindo();
    void BusStatus(std::string name);
    void BuyButtonClicked();

    static void reflect(Reflect<RayCastScript>& r);

private:
    [[nodiscard]] Store& store() const;
    [[nodiscard]] Horse* recordTagged(const std::string& tag) const;

    FreeRideMode* ride_ = nullptr;
};

} // namespace wm
