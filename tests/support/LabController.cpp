/*
 * Carries out the actions that lab scenes and playtest scripts call by name. The counter goes
 * through the store: start reads it and Bump writes it back at once, so it carries on after a
 * scene change. A scene change takes two steps, with LeaveFor noting the name and update asking
 * the host for it.
 */
#include "LabController.h"

#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Store.h"
#include "platform/engine/Engine.h"

namespace wm::lab {

namespace {
constexpr const char* kCountKey = "Count";
constexpr const char* kFillKey = "Fill";
constexpr const char* kNameKey = "PlayerName";
} // namespace

// The scene's own count is the fallback when nothing is saved yet.
void LabController::start() {
    count = services().store->getInt(kCountKey, count);
    ++starts;
}

void LabController::update() {
    if (leaveFor_.empty()) return;
    log("LabController: leaving for " + leaveFor_);
    scene().host().loadScene(leaveFor_);
    leaveFor_.clear();
}

void LabController::Bump() {
    ++count;
    services().store->setInt(kCountKey, count);
    log("LabController: count " + std::to_string(count));
}

// The text must stay equal to the name of the operation registered in reflect.
void LabController::BumpLater(float seconds) { invoke("Bump", seconds); }

void LabController::Pick() { picked = 0; }
void LabController::Pick(int index) { picked = index; }

Sequence LabController::Countdown() {
    // A copy, so the steps stay as they were when the countdown began.
    std::vector<std::string> steps = countdown;
    for (const auto& step : steps) {
        // Checked again at each step, since the field can change during the one-second wait.
        if (display) display->text = step;
        co_await Wait(1.0f);
    }
    if (display) display->text = "Go";
}

void LabController::Fill(float amount) {
    if (!bar) return;
    bar->setFillAmount(amount);
    // Saves what the bar reports after the change, not the amount asked for.
    services().store->setFloat(kFillKey, bar->fillAmount());
}

void LabController::SaveName() {
    if (nameField) services().store->setText(kNameKey, nameField->text);
}

void LabController::SetTimeScale(float scale) { scene().host().clock().setTimeScale(scale); }

void LabController::LeaveFor(std::string name) { leaveFor_ = std::move(name); }

void LabController::reflect(Reflect<LabController>& r) {
    WM_FIELD(r, count);
    WM_FIELD(r, picked);
    WM_FIELD(r, countdown);
    WM_FIELD(r, display);
    WM_FIELD(r, bar);
    WM_FIELD(r, nameField);
    WM_FIELD(r, starts);
    WM_OPERATION(r, Bump);
    WM_OPERATION(r, BumpLater);
    // The signature tells the two overloads apart.
    WM_OPERATION(r, Pick, void());
    WM_OPERATION(r, Pick, void(int));
    WM_OPERATION(r, Countdown);
    WM_OPERATION(r, Fill);
    WM_OPERATION(r, SaveName);
    WM_OPERATION(r, SetTimeScale);
    WM_OPERATION(r, LeaveFor);
}

} // namespace wm::lab
