#pragma once

#include <string_view>

#include "platform/core/Scene.h"
#include "platform/core/Store.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "progress/Keys.h"

namespace wm::bench {

// Presses the button at `path` of the engine's scene; false when it is missing or cannot
// be pressed now.
[[nodiscard]] inline bool press(Engine& engine, std::string_view path) {
    GameObject* object = engine.scene() ? engine.scene()->find(path) : nullptr;
    Button* button = object ? object->getComponent<Button>() : nullptr;
    return button && button->click();
}

// Starts a level as a player does: the level stored, the gameplay scene loaded, SKIP
// pressed on its cut scene and OK on the objective it opens. False when that failed.
[[nodiscard]] inline bool startLevel(Engine& engine, Store& store, int level, float frame) {
    store.setInt(keys::CurrentLevel, level);
    store.setInt(keys::TotalLevels, level);
    if (!engine.loadSceneNow("Gameplay")) return false;
    for (int i = 0; i < 20; ++i) engine.step(frame);
    if (!press(engine, "/CutSceneCamera/CutScenes/SkipBtn")) return false;
    engine.step(frame);
    if (!press(engine, "/Canvas/ObjectiveDialog/Panel/OkBtn")) return false;
    engine.step(frame);
    return true;
}

// Starts the free ride as a player does: the scene loaded and OK pressed on its objective.
[[nodiscard]] inline bool startFreeRide(Engine& engine, float frame) {
    if (!engine.loadSceneNow("Horse Scene")) return false;
    for (int i = 0; i < 20; ++i) engine.step(frame);
    if (!press(engine, "/Canvas/ObjectiveDialog/Panel/OkBtn")) return false;
    engine.step(frame);
    return true;
}

} // namespace wm::bench
