/*
 * Reads, shows and advances the saved attribute upgrades, with one table supplying the keys,
 * defaults and steps. A caller takes a snapshot with readUpgrade and hands it to upgradeValueText
 * for display or to storeNextUpgradeLevel on a purchase. Coins are not deducted here.
 */
#include "menus/Upgrades.h"

#include <array>
#include <cstddef>

#include "platform/Format.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"
#include "progress/StoredInt.h"

namespace wm {

namespace {

// Rows follow the order of the Upgrade enumerators, because upgradeKeys uses the enumerator's
// number as the index.
constexpr std::array<UpgradeKeys, 3> kUpgrades{{
    {keys::HealthAttribute, keys::kDefaultHealthAttribute, keys::UpgradeHealthCash, keys::kDefaultUpgradeHealthCash,
     keys::HealthGameplay, true, keys::kDefaultHealthGameplay, 20.0f, 0, 0},
    {keys::DefenceAttribute, keys::kDefaultDefenceAttribute, keys::UpgradeDefenceCash, keys::kDefaultUpgradeDefenceCash,
     keys::Defence, false, 0, 0, keys::kDefaultDefence, 5},
    {keys::AttackAttribute, keys::kDefaultAttackAttribute, keys::UpgradeAttackCash, keys::kDefaultUpgradeAttackCash,
     keys::Attack, false, 0, 0, keys::kDefaultAttack, 5},
}};

} // namespace

const UpgradeKeys& upgradeKeys(Upgrade upgrade) { return kUpgrades[static_cast<std::size_t>(upgrade)]; }

UpgradeState readUpgrade(const Store& store, Upgrade upgrade) {
    const UpgradeKeys& k = upgradeKeys(upgrade);
    UpgradeState state{store.getInt(k.level, k.levelDefault), store.getInt(k.price, k.priceDefault)};
    // Only the member chosen by floatValue is filled; the other stays 0.
    if (k.floatValue) state.floatValue = store.getFloat(k.value, k.floatDefault);
    else state.intValue = store.getInt(k.value, k.intDefault);
    return state;
}

std::string upgradeValueText(Upgrade upgrade, const UpgradeState& state) {
    return upgradeKeys(upgrade).floatValue ? formatGeneral(state.floatValue) : std::to_string(state.intValue);
}

void storeNextUpgradeLevel(Store& store, Upgrade upgrade, const UpgradeState& bought) {
    const UpgradeKeys& k = upgradeKeys(upgrade);
    // The steps are added to the snapshot, not to what the store holds now: level 2 at price 40
    // becomes level 3 at price 60.
    store.setInt(k.level, saturatingAdd(bought.level, kUpgradeLevelStep));
    store.setInt(k.price, saturatingAdd(bought.price, kUpgradePriceStep));
    if (k.floatValue) store.setFloat(k.value, bought.floatValue + k.floatStep);
    else store.setInt(k.value, saturatingAdd(bought.intValue, k.intStep));
}

} // namespace wm
