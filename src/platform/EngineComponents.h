#pragma once

namespace wm {

class ComponentRegistry;

// Registers the engine's own components (world, UI, drawing).
void registerEngineComponents(ComponentRegistry& registry);

} // namespace wm
