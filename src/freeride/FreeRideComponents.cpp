#include "freeride/FreeRideComponents.h"

#include "freeride/MenuScript.h"
#include "platform/core/Registry.h"

namespace wm {

void registerFreeRideComponents(ComponentRegistry& registry) { registry.add<MenuScript>(); }

} // namespace wm
