#pragma once

namespace wm {

class ComponentRegistry;

// Registers the story and care components: the story events, the tutorial steps, the
// care levels' hints, horse care, the horse's name and the tricks.
void registerStoryComponents(ComponentRegistry& registry);

} // namespace wm
