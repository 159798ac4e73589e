/*
 * Fills the caller's registry with the three wildlife component classes and then the wildlife tag
 * table, keeping no state of its own.
 */
#include "wildlife/WildlifeComponents.h"

#include "platform/core/Registry.h"
#include "wildlife/EnemyHitEffects.h"
#include "wildlife/EnemyScript.h"
#include "wildlife/HuntScript.h"
#include "wildlife/WildlifeTags.h"

namespace wm {

void registerWildlifeComponents(ComponentRegistry& registry) {
    registry.add<EnemyScript>();
    registry.add<EnemyHitEffects>();
    registry.add<HuntScript>();
    registry.addTags(tags::kWildlifeTags);
}

} // namespace wm
