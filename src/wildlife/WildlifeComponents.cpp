/*
 * Adds the wildlife component classes to a registry, one call each; a new wildlife component needs
 * its own line here.
 */
#include "wildlife/WildlifeComponents.h"

#include "platform/core/Registry.h"
#include "wildlife/EnemyHitEffects.h"
#include "wildlife/EnemyScript.h"
#include "wildlife/HuntScript.h"

namespace wm {

void registerWildlifeComponents(ComponentRegistry& registry) {
    registry.add<EnemyScript>();
    registry.add<EnemyHitEffects>();
    registry.add<HuntScript>();
}

} // namespace wm
