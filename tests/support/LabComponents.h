#pragma once

namespace wm {
class ComponentRegistry;
}

namespace wm::lab {

// Registers the components of the engine test scenes (tests/assets/scenes).
void registerLabComponents(ComponentRegistry& registry);

} // namespace wm::lab
