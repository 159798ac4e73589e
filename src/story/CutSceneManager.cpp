#include "story/CutSceneManager.h"

#include <string>

#include "gameplay/LevelRules.h"
#include "gameplay/Mission.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Animator.h"
#include "progress/Keys.h"

namespace wm {

// The state of the level the controller plays: a stored number beyond the last level
// (the store holds one more once the last level is done) plays the last level and its
// cut scene.
void CutSceneManager::start() {
    int level = services().store->getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    handler = scene().findOne<Mission>();
    anim = gameObject().getComponent<Animator>();
    std::string state = "CutScene" + std::to_string(playedLevel(level));
    if (anim) anim->play(state);
    log(state);
}

void CutSceneManager::ObjectiveButtonClicked() {
    if (auto* controller = scene().findOne<Mission>()) controller->showControls(MissionControls::Objective, true);
}

void CutSceneManager::reflect(Reflect<CutSceneManager>& r) {
    WM_FIELD(r, handler);
    WM_OPERATION(r, ObjectiveButtonClicked);
}

} // namespace wm
