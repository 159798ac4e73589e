#include "freeride/MenuScript.h"

#include <string_view>

#include "GameScenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"

namespace wm {

namespace {
constexpr int kHorsesFromLevel = 3; // the horse selection comes into the way from this level on
} // namespace

bool MenuScript::horsesUnlocked() const {
    return services().store->getInt(keys::TotalLevels, keys::kDefaultTotalLevels) >= kHorsesFromLevel;
}

// The flag is a one-shot: only the first main menu after a free ride opens on the horses.
void MenuScript::start() {
    Store& store = *services().store;
    if (store.getInt(keys::FreeModeBackup, keys::kDefaultFreeModeBackup) != 1) return;
    show(HorseSelection);
    hide(MainMenu);
    store.setInt(keys::FreeModeBackup, 0);
}

void MenuScript::play() {
    show(horsesUnlocked() ? HorseSelection : levelSelection);
    hide(MainMenu);
}

void MenuScript::back() {
    show(horsesUnlocked() ? HorseSelection : MainMenu);
    hide(levelSelection);
}

void MenuScript::FreeRide() {
    Store& store = *services().store;
    store.setInt(keys::FreeRideFromMainMenu, 1);
    store.setInt(keys::FreeRideFromGamePlay, 0);
    scene().host().loadScene(kFreeRideScene.name);
}

void MenuScript::reflect(Reflect<MenuScript>& r) {
    WM_FIELD(r, MainMenu);
    WM_FIELD(r, HorseSelection);
    WM_FIELD(r, levelSelection);
    WM_OPERATION(r, play);
    WM_OPERATION(r, back);
    WM_OPERATION(r, FreeRide);
}

} // namespace wm
