#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;

// On the enemy rider: reaching a "Level1" volume before the player fails the level.
class EnemyEndingScript : public Component {
public:
    WM_COMPONENT(EnemyEndingScript);

    Mission* Handler = nullptr;

    // A "Level1" volume met by the enemy fails the level.
    void onTriggerEnter(Collider& other) override;

    static void reflect(Reflect<EnemyEndingScript>& r);
};

} // namespace wm
