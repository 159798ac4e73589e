#include "GameComponents.h"

#include "gameplay/GameplayComponents.h"
#include "platform/EngineComponents.h"
#include "platform/core/Registry.h"
#include "presentation/PresentationComponents.h"
#include "story/StoryComponents.h"

namespace wm {

void registerGameComponents(ComponentRegistry& registry) {
    registerEngineComponents(registry);
    registerGameplayComponents(registry);
    registerPresentationComponents(registry);
    registerStoryComponents(registry);
}

} // namespace wm
