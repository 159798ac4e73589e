/*
 * Enters the free ride's component types and its tags in the registry; Horse, though nested in
 * RayCastScript, needs an entry of its own.
 */
#include "freeride/FreeRideComponents.h"

#include "freeride/FreeRideGuide.h"
#include "freeride/FreeRideMode.h"
#include "freeride/FreeRideTags.h"
#include "freeride/MenuScript.h"
#include "freeride/RayCastScript.h"
#include "platform/core/Registry.h"

namespace wm {

void registerFreeRideComponents(ComponentRegistry& registry) {
    registry.add<MenuScript>();
    registry.add<FreeRideMode>();
    registry.add<FreeRideGuide>();
    registry.add<RayCastScript>();
    registry.add<RayCastScript::Horse>();
    registry.addTags(tags::kFreeRideTags);
}

} // namespace wm
