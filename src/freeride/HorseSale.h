#pragma once

namespace wm {

class GameObject;
class Label;
class Store;

// Selling horses in the free ride: whether the player owns one, its buy and select
// controls, and the purchase dialogs, as the ride and the pointer share them.

// Whether the player owns horse `busNumber`, as its saved flag says: 1 for horse 1, which
// is owned from the start and has no flag, else "Bus" + busNumber + "Status" (0 when it
// was never bought; the game only ever writes 1).
[[nodiscard]] int ownershipFlag(const Store& store, int busNumber);

// Saves horse `busNumber` as owned (horse 1 has no flag to save).
void saveOwned(Store& store, int busNumber);

// The controls of the current horse: RIDE for a horse the player owns, else its price tag
// and BUY.
struct HorseControls {
    GameObject* selectButton = nullptr;
    GameObject* buyButton = nullptr;
    GameObject* priceTag = nullptr;
    Label* priceText = nullptr;

    // RIDE alone for an owned horse; else BUY and the tag with `price` (empty without one).
    void show(bool owned, const int* price) const;
};

// Opens the purchase dialog of a horse when the saved coins cover its price, else the
// not-enough-coins dialog. True when the purchase dialog opened.
[[nodiscard]] bool openPurchase(const Store& store, int price, GameObject* buyDialog, GameObject* notEnoughCashDialog);

} // namespace wm
