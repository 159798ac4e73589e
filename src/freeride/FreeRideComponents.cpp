#include "freeride/FreeRideComponents.h"

#include "freeride/FreeRideMode.h"
#include "freeride/RayCastScript.h"
#include "platform/core/Registry.h"

namespace wm {

void registerFreeRideComponents(ComponentRegistry& registry) {
    registry.add<FreeRideMode>();
    registry.add<RayCastScript>();
    registry.add<RayCastScript::Horse>();
}

} // namespace wm
