/*
 * Adds the daily quest panel's component type to the given registry.
 */
#include "quests/QuestsComponents.h"

#include "platform/core/Registry.h"
#include "quests/DailyQuestScript.h"

namespace wm {

void registerQuestsComponents(ComponentRegistry& registry) { registry.add<DailyQuestScript>(); }

} // namespace wm
