/*
 * Fills one registry by passing it in turn to the engine's registrar and those of the game's own
 * component groups; a group left out of this list stays unknown to every registry filled through
 * here.
 */
#include "GameComponents.h"

#include "freeride/FreeRideComponents.h"
#include "gameplay/GameplayComponents.h"
#include "menus/MenusComponents.h"
#include "platform/EngineComponents.h"
#include "platform/core/Registry.h"
#include "presentation/PresentationComponents.h"
#include "quests/QuestsComponents.h"
#include "story/StoryComponents.h"
#include "wildlife/WildlifeComponents.h"

namespace wm {

void registerGameComponents(ComponentRegistry& registry) {
    registerEngineComponents(registry);
    registerGameplayComponents(registry);
    registerMenusComponents(registry);
    registerFreeRideComponents(registry);
    registerPresentationComponents(registry);
    registerQuestsComponents(registry);
    registerStoryComponents(registry);
    registerWildlifeComponents(registry);
}

} // namespace wm
