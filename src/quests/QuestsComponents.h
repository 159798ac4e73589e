#pragma once

namespace wm {

class ComponentRegistry;

// Registers the daily quests' components.
void registerQuestsComponents(ComponentRegistry& registry);

} // namespace wm
