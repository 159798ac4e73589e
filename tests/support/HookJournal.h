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

    // Each hook notes its name (see above).
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerHold(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    static void reflect(Reflect<HookJournal>& r);

private:
    void note(const std::string& hook);
};

} // namespace wm::lab
