/*
 * Turns engine hooks into journal entries, counters or both. Lifecycle and trigger hooks pass
 * through one writer, which logs the entry and may append it to a saved text, while pointer hooks
 * only change fields that scripts can read. As the journal lives in the store, components with the
 * same key write into one common sequence.
 */
#include "HookJournal.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Collider.h"

namespace wm::lab {

void HookJournal::awake() { note("awake"); }
void HookJournal::onEnable() { note("enable"); }
void HookJournal::start() { note("start"); }

void HookJournal::update() {
    // Counts every frame but writes only when the count reaches 1.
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
    // Signed sums: 5 right and then 5 left gives 0, not 10.
    dragX += event.delta.x;
    dragY += event.delta.y;
}

void HookJournal::onPointerHold(const PointerEvent&) { ++holds; }

void HookJournal::onPointerUp(const PointerEvent&) { ++releases; }

void HookJournal::note(const std::string& hook) {
    std::string entry = label + "." + hook;
    log(entry);
    if (journalKey.empty()) return;
    Store& store = *services().store;
    std::string journal = store.getText(journalKey);
    // Entries are joined by single spaces with none in front, as in "a.awake a.enable".
    store.setText(journalKey, journal.empty() ? entry : journal + " " + entry);
}

void HookJournal::reflect(Reflect<HookJournal>& r) {
    WM_FIELD(r, label);
    WM_FIELD(r, journalKey);
    WM_FIELD(r, updates);
    WM_FIELD(r, presses);
    WM_FIELD(r, releases);
    WM_FIELD(r, holds);
    WM_FIELD(r, dragX);
    WM_FIELD(r, dragY);
    WM_FIELD(r, triggers);
    WM_FIELD(r, lastTrigger);
}

} // namespace wm::lab
