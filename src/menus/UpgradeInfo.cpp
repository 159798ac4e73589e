/*
 * Copies one upgrade's stored level, value and price into labels on every update, and on a buy
 * click compares the stored coins with that price. Both methods read the store afresh and write
 * nothing to it.
 */
#include "menus/UpgradeInfo.h"

#include <string>

#include "platform/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"

namespace wm {

void UpgradeInfo::update() {
    UpgradeState state = readUpgrade(*services().store, upgrade);
    showText(LevelText, "Lv " + std::to_string(state.level));
    showText(ValueText, upgradeValueText(upgrade, state));
    showText(PriceText, std::to_string(state.price));
}

void UpgradeInfo::BuyBtnClicked() {
    UpgradeState state = readUpgrade(*services().store, upgrade);
    // Strictly less: coins equal to the price, 20 against 20, show no dialog.
    if (services().store->getInt(keys::Cash, keys::kDefaultCash) < state.price) show(NotEnoughCashDialog);
}

void UpgradeInfo::reflect(Reflect<UpgradeInfo>& r) {
    WM_FIELD(r, upgrade);
    WM_FIELD(r, LevelText);
    WM_FIELD(r, ValueText);
    WM_FIELD(r, PriceText);
    WM_FIELD(r, NotEnoughCashDialog);
    WM_OPERATION(r, BuyBtnClicked);
}

} // namespace wm
