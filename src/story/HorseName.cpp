#include "story/HorseName.h"

#include <string>

#include "gameplay/LevelRules.h"
#include "gameplay/Mission.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "progress/Keys.h"

namespace wm {

namespace {
constexpr float kSceneAfterNaming = 4.0f; // the naming scene, from the confirm to the completion
constexpr float kSceneAfterClosing = 3.0f;
} // namespace

void HorseName::update() {
    if (auto* button = OKBtn ? OKBtn->getComponent<Button>() : nullptr) button->interactable = true;
}

void HorseName::OkBtnClicked() {
    const auto* input = InputField ? InputField->getComponent<TextInput>() : nullptr;
    Store& store = *services().store;
    store.setText(keys::HorseName, input ? input->text : std::string());
    store.setInt(keys::NameSelected, 1);
    continueLevel(kSceneAfterNaming);
}

void HorseName::crossbtnclicked() { continueLevel(kSceneAfterClosing); }

// The naming scene is where the level's goal is reached: after a failure it does not play.
// It is watched, not ridden: the riding controls go while it plays.
void HorseName::continueLevel(float secondsToComplete) {
    int level = services().store->getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    switch (levelRules(level).afterHorseName) {
    case AfterHorseName::Nothing: break;
    case AfterHorseName::CutScene:
        if (!Handler || !Handler->GoalReached()) return;
        Handler->showControls(MissionControls::Play, false);
        show(Level2Cutscene);
        show(Level2CutsceneText);
        invoke("Complete", secondsToComplete);
        break;
    case AfterHorseName::Gameplay: show(Gameplay); break;
    }
}

void HorseName::Complete() {
    if (Handler) Handler->Comp();
}

void HorseName::reflect(Reflect<HorseName>& r) {
    WM_FIELD(r, InputField);
    WM_FIELD(r, OKBtn);
    WM_FIELD(r, Handler);
    WM_FIELD(r, Level2Cutscene);
    WM_FIELD(r, Level2CutsceneText);
    WM_FIELD(r, Gameplay);
    WM_OPERATION(r, OkBtnClicked);
    WM_OPERATION(r, crossbtnclicked);
    WM_OPERATION(r, Complete);
}

} // namespace wm
