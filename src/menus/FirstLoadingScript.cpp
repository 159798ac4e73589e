#include "menus/FirstLoadingScript.h"

#include "GameScenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/core/Services.h"

namespace wm {

void FirstLoadingScript::start() {
    startSequence(LoadingSequence());
    services().ads->initialize();
}

// Cannot be skipped: the main menu always follows 6.5 s of game time after start-up,
// whether or not any ad was there to show.
Sequence FirstLoadingScript::LoadingSequence() {
    show(FirstLoad);
    co_await Wait(2.0f);
    ShowMRecAD();
    co_await Wait(4.0f);
    services().ads->hideMediumRectangle();
    ShowAppOpenAdWithDelay();
    co_await Wait(0.5f);
    scene().host().loadScene(kMainMenuScene.buildIndex);
}

void FirstLoadingScript::ShowMRecAD() { services().ads->showMediumRectangle(BannerPosition::Top); }

void FirstLoadingScript::ShowAppOpenAdWithDelay() {
    if (services().ads->appOpenReady()) services().ads->showAppOpen();
}

void FirstLoadingScript::ShowBannerADMM() { services().ads->showBanner(BannerPosition::Top, BannerType::Standard); }

void FirstLoadingScript::reflect(Reflect<FirstLoadingScript>& r) {
    WM_FIELD(r, FirstLoad);
    WM_OPERATION(r, ShowMRecAD);
    WM_OPERATION(r, ShowAppOpenAdWithDelay);
    WM_OPERATION(r, ShowBannerADMM);
}

} // namespace wm
