#pragma once

namespace wm {

class ComponentRegistry;

// Registers the wildlife components: the wild animals, their hit effects, the hunt of a level.
void registerWildlifeComponents(ComponentRegistry& registry);

} // namespace wm
