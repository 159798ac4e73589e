#include "HookJournal.h"

#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Collider.h"

namespace wm::lab {

void HookJournal::awake() { note("awake"); }
void HookJournal::onEnable() { note("enable"); }
void HookJournal::start() { note("start"); }

void HookJournal::update() {
    if (++updates == 1) note("update");
}

void HookJournal::onTriggerEnter(Collider& other) {
    ++triggers;
    lastTrigger = other.gameObject().tag;
    note("trigger " + lastTrigger);
}

void HookJournal::onDisable() { note("disable"); }

void HookJournal::onPointerDown(const PointerEvent&) { ++presses; }

void HookJournal::onPointerDrag(const PointerEvent& event) {
    dragX += event.delta.x;
    dragY += event.delta.y;
}

void HookJournal::onPointerUp(const PointerEvent&) { ++releases; }

void HookJournal::note(const std::string& hook) {
    std::string entry = label + "." + hook;
    log(entry);
    if (journalKey.empty()) return;
    Store& store = *services().store;
    std::string journal = store.getText(journalKey);
    store.setText(journalKey, journal.empty() ? entry : journal + " " + entry);
}

} // namespace wm::lab
