#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// A fountain of hearts: a heart rises from around its object every frame it is shown.
class HeartParticlesScript : public Component {
public:
    WM_COMPONENT(HeartParticlesScript);

    GameObject* Hearts = nullptr; // the template of a heart

    // One more heart.
    void update() override;

    static void reflect(Reflect<HeartParticlesScript>& r);
};

} // namespace wm
