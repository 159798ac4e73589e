#include "menus/LevelSelectionScript.h"

#include "GameScenes.h"
#include "gameplay/LevelRules.h"
#include "platform/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/ui/UiPulse.h"
#include "progress/Keys.h"

namespace wm {

namespace {
constexpr float kAdDelay = 0.1f;
constexpr float kLoadDelay = 2.0f;
} // namespace

void LevelSelectionScript::onEnable() {
    scene().host().clock().setTimeScale(1);
    int unlocked = unlockedLevels(services().store->getInt(keys::TotalLevels, keys::kDefaultTotalLevels));
    for (long i = 0; i < kLevelCount; ++i) show(entryAt(locks, i));
    for (long i = 0; i < unlocked; ++i) hide(entryAt(locks, i));
    if (GameObject* newest = entryAt(Levels, unlocked - 1L)) setComponentEnabled(newest->getComponent<UiPulse>(), true);
}

// The level is stored before any ad shows, so the gameplay scene plays it even if an ad
// is closed early.
void LevelSelectionScript::LevelButtonClicked(int level) {
    services().store->setInt(keys::CurrentLevel, level);
    services().ads->hideBanner();
    services().ads->showMediumRectangle(BannerPosition::Top);
    invoke("LoadAd", kAdDelay);
    show(Loading);
}

void LevelSelectionScript::LoadAd() {
    showInterstitialIfReady(*services().ads);
    invoke("LoadLevel", kLoadDelay);
}

// The medium rectangle stays up over the loading overlay and goes with the menu: left on,
// it would cover the level's objective and its view to the end of the level.
void LevelSelectionScript::LoadLevel() {
    services().ads->hideMediumRectangle();
    scene().host().loadScene(kGameplayScene.buildIndex);
}

void LevelSelectionScript::reflect(Reflect<LevelSelectionScript>& r) {
    WM_FIELD(r, Levels);
    WM_FIELD(r, locks);
    WM_FIELD(r, Loading);
    WM_OPERATION(r, LevelButtonClicked);
    WM_OPERATION(r, LoadAd);
    WM_OPERATION(r, LoadLevel);
}

} // namespace wm
