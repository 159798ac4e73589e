#pragma once

namespace wm {

class ComponentRegistry;

// Registers the mission components: the controller, the player triggers, the course markers.
void registerGameplayComponents(ComponentRegistry& registry);

} // namespace wm
