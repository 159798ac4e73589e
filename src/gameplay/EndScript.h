#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;

// An end volume the player must reach first: the enemy arriving fails the level.
class EndScript : public Component {
public:
    WM_COMPONENT(EndScript);

    Mission* Handler = nullptr;

    // An "Enemy" fails the level.
    void onTriggerEnter(Collider& other) override;

    static void reflect(Reflect<EndScript>& r);
};

} // namespace wm
