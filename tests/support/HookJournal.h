#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wm {
template <class C> class Reflect;
}

namespace wm::lab {

// Writes every hook it receives as "label.hook" to the diagnostic log and, when
// `journalKey` is set, appends it to that saved text, so scripts can check the order
// across objects and scene changes. Update is journaled once (the first); the counters
// keep the rest.
class HookJournal : public Component {
public:
    WM_COMPONENT(HookJournal);

    std::string label;
    std::string journalKey;
    int updates = 0;
    int presses = 0;
    int releases = 0;
    int holds = 0; // frames held by a pointer pressed on it
    float dragX = 0;
    float dragY = 0;
    int triggers = 0;
    std::string lastTrigger; // the tag of the other side of the last trigger contact

    // Called once, when the object is first shown.
    void awake() override;
    // Called each time it becomes shown and enabled.
    void onEnable() override;
    // Called once, before its first update; every shown object has woken.
    void start() override;
    // Called every frame while shown and enabled.
    void update() override;
    // Called when this object's collider and a trigger volume start to touch.
    void onTriggerEnter(Collider& other) override;
    // Called each time it stops being shown or enabled, and when the scene ends.
    void onDisable() override;
    // Called when a pointer is pressed on this object.
    void onPointerDown(const PointerEvent& event) override;
    // Called for every move of the pointer pressed on this object.
    void onPointerDrag(const PointerEvent& event) override;
    // Called every frame while the pointer pressed on this object stays pressed.
    void onPointerHold(const PointerEvent& event) override;
    // Called when the pointer pressed on this object is released.
    void onPointerUp(const PointerEvent& event) override;

    static void reflect(Reflect<HookJournal>& r);

private:
    void note(const std::string& hook);
};

} // namespace wm::lab
