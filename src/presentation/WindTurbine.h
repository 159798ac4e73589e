#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Spins its object (a wind turbine's rotor) by `x`, `y` and `z` degrees about its own
// axes every frame: a turn per frame, not per second, so it spins with the frame rate.
class WindTurbine : public Component {
public:
    WM_COMPONENT(WindTurbine);

    float x = 0;
    float y = 0;
    float z = 0;

    // Turns the object by this frame's angles about its own axes.
    void update() override;

    static void reflect(Reflect<WindTurbine>& r);
};

} // namespace wm
