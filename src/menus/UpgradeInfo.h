#pragma once

#include "menus/Upgrades.h"
#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Label;

// One row of the upgrades panel: what the player has of an upgrade and what the next
// one costs, read from the store every frame, so a purchase shows at once. Its buy
// button says so, as the shop does, when the coins do not reach the price.
class UpgradeInfo : public Component {
public:
    WM_COMPONENT(UpgradeInfo);

    Upgrade upgrade = Upgrade::Health;
    Label* LevelText = nullptr;                // "Lv 2"
    Label* ValueText = nullptr;                // the value the next mission starts with
    Label* PriceText = nullptr;                // the price of the next level, in coins
    GameObject* NotEnoughCashDialog = nullptr; // "NOT ENOUGH COINS", or nothing

    // Bound on the buy button before the menu's upgrade: shows NotEnoughCashDialog when
    // the stored coins do not reach the price (the upgrade then changes nothing).
    void BuyBtnClicked();

    // Shows the stored level, value and price.
    void update() override;

    static void reflect(Reflect<UpgradeInfo>& r);
};

} // namespace wm
