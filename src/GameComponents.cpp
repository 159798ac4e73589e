#include "GameComponents.h"

#include "gameplay/GameplayComponents.h"
#include "platform/EngineComponents.h"
#include "platform/core/Registry.h"
#include "presentation/PresentationComponents.h"
#include "wildlife/WildlifeComponents.h"

namespace wm {

void registerGameComponents(ComponentRegistry& registry) {
    registerEngineComponents(registry);
    registerGameplayComponents(registry);
    registerPresentationComponents(registry);
    registerWildlifeComponents(registry);
}

} // namespace wm
