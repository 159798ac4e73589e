#include "GameComponents.h"

#include "gameplay/GameplayComponents.h"
#include "platform/EngineComponents.h"
#include "platform/core/Registry.h"

namespace wm {

void registerGameComponents(ComponentRegistry& registry) {
    registerEngineComponents(registry);
    registerGameplayComponents(registry);
}

} // namespace wm
