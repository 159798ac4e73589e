#pragma once

namespace wm {

class ComponentRegistry;

// Registers the components of the story and care levels (src/story/): the cut scenes and
// typed dialogue, the story events, the tutorial steps, the care levels' hints, horse
// care and the horse's name.
void registerStoryComponents(ComponentRegistry& registry);

} // namespace wm
