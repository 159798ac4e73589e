/*
 * Hands the registry the story and care component types one by one, then their tags as a single
 * list.
 */
#include "story/StoryComponents.h"

#include "platform/core/Registry.h"
#include "story/CharacterScript.h"
#include "story/CutSceneManager.h"
#include "story/HeartParticlesScript.h"
#include "story/HorseBathing.h"
#include "story/HorseCuddling.h"
#include "story/HorseName.h"
#include "story/PlayerScript.h"
#include "story/StoryTags.h"
#include "story/TextTyper.h"
#include "story/TutorialLevelScript.h"

namespace wm {

void registerStoryComponents(ComponentRegistry& registry) {
    registry.add<CutSceneManager>();
    registry.add<TextTyper>();
    registry.add<CharacterScript>();
    registry.add<TutorialLevelScript>();
    registry.add<PlayerScript>();
    registry.add<HorseBathing>();
    registry.add<HorseCuddling>();
    registry.add<HeartParticlesScript>();
    registry.add<HorseName>();
    // A tag added to kStoryTags is registered without a change here, while a new component type
    // needs its own add call above.
    registry.addTags(tags::kStoryTags);
}

} // namespace wm
