/*
 * Adds the nine component types of the menus to the registry it is given.
 */
#include "menus/MenusComponents.h"

#include "menus/CarSelectionScript.h"
#include "menus/EnterNameAndFlagScript.h"
#include "menus/FirstLoadingScript.h"
#include "menus/LevelSelectionScript.h"
#include "menus/LoadingBar.h"
#include "menus/MainMenuScript.h"
#include "menus/ProfileOnFirstLaunch.h"
#include "menus/RateUsScript.h"
#include "menus/UpgradeInfo.h"
#include "platform/core/Registry.h"

namespace wm {

// A new menu component needs a line here and its header among the includes above, because add
// receives nothing but the type and so depends on the full class definition.
void registerMenusComponents(ComponentRegistry& registry) {
    registry.add<FirstLoadingScript>();
    registry.add<LoadingBar>();
    registry.add<MainMenuScript>();
    registry.add<UpgradeInfo>();
    registry.add<CarSelectionScript>();
    registry.add<LevelSelectionScript>();
    registry.add<EnterNameAndFlagScript>();
    registry.add<ProfileOnFirstLaunch>();
    registry.add<RateUsScript>();
}

} // namespace wm
