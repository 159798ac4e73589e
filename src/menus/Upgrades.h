#pragma once

#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

namespace wm {

class Store;

// The three attribute upgrades bought with coins in the main menu.
enum class Upgrade { Health, Defence, Attack };
template <> struct EnumNames<Upgrade> {
    static constexpr std::string_view name = "Upgrade";
    static constexpr std::array values{"Health", "Defence", "Attack"};
};

// The saved keys of one upgrade, their defaults and what each purchase adds. The value
// is a float for health (hit points) and a whole number for defence and attack.
struct UpgradeKeys {
    std::string_view level;
    int levelDefault;
    std::string_view price;
    int priceDefault;
    std::string_view value;
    bool floatValue;
    float floatDefault, floatStep; // a float value
    int intDefault, intStep;       // a whole-number value
};
inline constexpr int kUpgradeLevelStep = 1;
inline constexpr int kUpgradePriceStep = 20;

[[nodiscard]] const UpgradeKeys& upgradeKeys(Upgrade upgrade);

// Where an upgrade stands, as stored (each read with its default).
struct UpgradeState {
    int level = 0;
    int price = 0;
    float floatValue = 0; // a float value
    int intValue = 0;     // a whole-number value
};
[[nodiscard]] UpgradeState readUpgrade(const Store& store, Upgrade upgrade);
// The value as the menu shows it: general decimal form ("160", "97.5").
[[nodiscard]] std::string upgradeValueText(Upgrade upgrade, const UpgradeState& state);
// Stores the level after `bought`: level and price one step up, the value raised by its step.
void storeNextUpgradeLevel(Store& store, Upgrade upgrade, const UpgradeState& bought);

} // namespace wm
