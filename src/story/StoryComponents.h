#pragma once

namespace wm {

class ComponentRegistry;

// Registers the components of the story and care levels (src/story/).
void registerStoryComponents(ComponentRegistry& registry);

} // namespace wm
