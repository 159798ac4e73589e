#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {
template <class C> class Reflect;
}

namespace wm::lab {

// Makes copies of a template under `parent`, at the spots in turn (without spots, each a
// step further along x from the spawner), and has each destroyed `lifetime` seconds of
// game time later.
class Spawner : public Component {
public:
    WM_COMPONENT(Spawner);

    GameObject* prefab = nullptr;
    GameObject* parent = nullptr;
    std::vector<GameObject*> spots;
    float lifetime = 1.0f;
    int spawned = 0;

    void Spawn();

    static void reflect(Reflect<Spawner>& r);
};

} // namespace wm::lab
