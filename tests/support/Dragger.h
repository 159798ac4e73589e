#pragma once

#include "platform/core/Component.h"
#include "platform/world/InputAxes.h"

namespace wm {
template <class C> class Reflect;
}

namespace wm::lab {

// A pad that a finger drags, with game-wide flags the way an on-screen stick has them:
// `held` is true while a finger drags any pad, `steady` and `locked` only hold a value
// for every pad at once. While dragged it publishes the drag's sideways offset under the
// input axis "Horizontal" (50 canvas units give 1), and its first drag removes the
// EventTrigger of its object.
class Dragger : public Component {
public:
    WM_COMPONENT(Dragger);

    static inline bool held = false;
    static inline bool steady = true;
    static inline bool locked = false;

    // Publishes the axis while shown.
    void onEnable() override;
    // Takes the axis back.
    void onDisable() override;
    // The drag begins: the flag goes up and the pad's event trigger goes.
    void onPointerDrag(const PointerEvent& event) override;
    // The finger lifts: the flag and the axis go back to rest.
    void onPointerUp(const PointerEvent& event) override;

    static void reflect(Reflect<Dragger>& r);

private:
    static void resetSharedFlags();

    VirtualAxis axis_{"Horizontal", 0};
};

} // namespace wm::lab
