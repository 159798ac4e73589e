#pragma once

namespace wm {

class ComponentRegistry;

// Registers the presentation components: camera and visual behaviours, the movement stick.
void registerPresentationComponents(ComponentRegistry& registry);

} // namespace wm
