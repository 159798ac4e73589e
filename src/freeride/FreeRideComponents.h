#pragma once

namespace wm {

class ComponentRegistry;

// Registers the free-ride components: the ride, horse picking and the menu's mode memory.
void registerFreeRideComponents(ComponentRegistry& registry);

} // namespace wm
