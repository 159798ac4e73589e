#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

// A copied label that floats up and fades out over `lifetime` seconds ("+100" over the
// coin counter). It counts real time, so it also fades over a frozen game; a
// DestroyScript beside it removes the spent copy.
class FloatUp : public Component {
public:
    WM_COMPONENT(FloatUp);

    float lifetime = 0.9f; // seconds until it has faded out
    float rise = 80;       // canvas units per second upward

    // It rises from where it stands.
    void awake() override;
    // Moves it up and fades its label.
    void update() override;

    static void reflect(Reflect<FloatUp>& r);

private:
    Vec2 start_;
    float alpha_ = 1;
    float age_ = 0;
};

} // namespace wm
