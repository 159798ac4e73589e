/*
 * Enters the gameplay component types, the mission tags and the level count into the registry it
 * is given. It keeps no state of its own, so whatever it adds lives in that registry.
 */
#include "gameplay/GameplayComponents.h"

#include "gameplay/AgainActiveScript.h"
#include "gameplay/CircleRaceScript.h"
#include "gameplay/CountdownScript.h"
#include "gameplay/CourseGuide.h"
#include "gameplay/CourseTargets.h"
#include "gameplay/DestroyScript.h"
#include "gameplay/DisabledParticals.h"
#include "gameplay/EndScript.h"
#include "gameplay/EnemyEndingScript.h"
#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/LevelRules.h"
#include "gameplay/MissionLevel.h"
#include "gameplay/MissionTags.h"
#include "gameplay/NewObjectiveTxt.h"
#include "gameplay/PlayerHandlerScript.h"
#include "gameplay/RaceStanding.h"
#include "gameplay/RivalRoute.h"
#include "gameplay/checkpointscript.h"
#include "platform/core/Registry.h"

namespace wm {

// Types that work together are still added one by one: CourseGuide reads CourseTargets, yet each
// has its own line.
void registerGameplayComponents(ComponentRegistry& registry) {
    registry.add<GameplayHandlerScript>();
    registry.add<PlayerHandlerScript>();
    registry.add<checkpointscript>();
    registry.add<CircleRaceScript>();
    registry.add<EndScript>();
    registry.add<EnemyEndingScript>();
    registry.add<NewObjectiveTxt>();
    registry.add<CountdownScript>();
    registry.add<AgainActiveScript>();
    registry.add<DisabledParticals>();
    registry.add<DestroyScript>();
    registry.add<CourseTargets>();
    registry.add<CourseGuide>();
    registry.add<MissionLevel>();
    registry.add<RivalRoute>();
    registry.add<RaceStanding>();
    // The tag list goes in whole, so a tag added to kMissionTags needs no change here.
    registry.addTags(tags::kMissionTags);
    // The levels: Gameplay.yaml places levels/Level<n>.yaml once for each.
    registry.addCount("levels", kLevelCount);
}

} // namespace wm
