#include "story/StoryComponents.h"

#include "platform/core/Registry.h"
#include "story/CutSceneManager.h"
#include "story/TextTyper.h"

namespace wm {

void registerStoryComponents(ComponentRegistry& registry) {
    registry.add<CutSceneManager>();
    registry.add<TextTyper>();
}

} // namespace wm
