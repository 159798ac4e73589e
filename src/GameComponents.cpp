#include "GameComponents.h"

#include "freeride/FreeRideComponents.h"
#include "gameplay/GameplayComponents.h"
#include "platform/EngineComponents.h"
#include "platform/core/Registry.h"
#include "presentation/PresentationComponents.h"

namespace wm {

void registerGameComponents(ComponentRegistry& registry) {
    registerEngineComponents(registry);
    registerGameplayComponents(registry);
    registerFreeRideComponents(registry);
    registerPresentationComponents(registry);
}

} // namespace wm
