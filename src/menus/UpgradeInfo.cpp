/*
 * Keeps the labels of one upgrade current by polling the store.
 */
#include "menus/UpgradeInfo.h"

#include <string>

#include "platform/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

namespace wm {

void UpgradeInfo::update() {
    // One reading per frame feeds all three labels, so level, value and price match, and a
    // purchase shows at the next update without any notification.
    UpgradeState state = readUpgrade(*services().store, upgrade);
    showText(LevelText, "Lv " + std::to_string(state.level));
    showText(ValueText, upgradeValueText(upgrade, state));
    showText(PriceText, std::to_string(state.price));
}

void UpgradeInfo::reflect(Reflect<UpgradeInfo>& r) {
    WM_FIELD(r, upgrade);
    WM_FIELD(r, LevelText);
    WM_FIELD(r, ValueText);
    WM_FIELD(r, PriceText);
}

} // namespace wm
