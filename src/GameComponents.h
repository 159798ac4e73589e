#pragma once

namespace wm {

class ComponentRegistry;

// Registers every component the game's scenes may use: the engine's and the game's own.
// Safe to call more than once.
void registerGameComponents(ComponentRegistry& registry);

} // namespace wm
