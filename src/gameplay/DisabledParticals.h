#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// An effect that hides its own object 2 s after every showing.
class DisabledParticals : public Component {
public:
    WM_COMPONENT(DisabledParticals);

    // Schedules the hiding, each time the object is shown.
    void onEnable() override;

    void DisabledPartical();

    static void reflect(Reflect<DisabledParticals>& r);
};

} // namespace wm
