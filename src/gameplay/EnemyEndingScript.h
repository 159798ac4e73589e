#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class GameplayHandlerScript;

// On the enemy rider: reaching a "Level1" volume before the player fails the level.
class EnemyEndingScript : public Component {
public:
    WM_COMPONENT(EnemyEndingScript);

    GameplayHandlerScript* Handler = nullptr;

    // Called when the enemy's collider meets a trigger volume: "Level1" fails the level.
    void onTriggerEnter(Collider& other) override;

    static void reflect(Reflect<EnemyEndingScript>& r);
};

} // namespace wm
