#pragma once

#include "platform/core/Component.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"

namespace wm {
template <class C> class Reflect;
}

namespace wm::lab {

// Drives an animator and a sound the way characters do: a named state with a boolean
// parameter, and a sound started and stopped.
class Performer : public Component {
public:
    WM_COMPONENT(Performer);

    Animator* animator = nullptr;
    AudioSource* sound = nullptr;

    void Dance();
    void Sing();
    void Hush();

    static void reflect(Reflect<Performer>& r);
};

} // namespace wm::lab
