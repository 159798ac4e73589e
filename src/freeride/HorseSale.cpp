/*
 * Decides from the store whether a horse is owned or affordable and switches the matching controls
 * or dialog, leaving the coins untouched.
 */
#include "freeride/HorseSale.h"

#include <string>

#include "platform/SceneRefs.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"

namespace wm {

int ownershipFlag(const Store& store, int busNumber) {
    if (busNumber == 1) return 1;
    return store.getInt(keys::busStatusKey(busNumber), keys::kDefaultBusStatus);
}

void saveOwned(Store& store, int busNumber) {
    if (busNumber != 1) store.setInt(keys::busStatusKey(busNumber), 1);
}

void HorseControls::show(bool owned, const int* price) const {
    setShown(selectButton, owned);
    setShown(buyButton, !owned);
    setShown(priceTag, !owned);
    // An owned horse gets an empty text even when a price is passed, so no old price lingers in
    // the label.
    showText(priceText, !owned && price ? std::to_string(*price) : std::string());
}

bool openPurchase(const Store& store, int price, GameObject* buyDialog, GameObject* notEnoughCashDialog) {
    // Coins equal to the price are enough: 500 coins open the purchase dialog for a horse at 500.
    if (store.getInt(keys::Cash, keys::kDefaultCash) < price) {
        show(notEnoughCashDialog);
        return false;
    }
    show(buyDialog);
    return true;
}

} // namespace wm
