#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm::lab {

// Makes copies of a template under `parent`, each one a step further along x, and has
// each destroyed `lifetime` seconds of game time later.
class Spawner : public Component {
public:
    static constexpr const char* TypeName = "Spawner";

    GameObject* prefab = nullptr;
    GameObject* parent = nullptr;
    float lifetime = 1.0f;
    int spawned = 0;

    void Spawn();

    static void reflect(Reflect<Spawner>& r) {
        r.field("prefab", &Spawner::prefab)
            .field("parent", &Spawner::parent)
            .field("lifetime", &Spawner::lifetime)
            .field("spawned", &Spawner::spawned)
            .operation("Spawn", &Spawner::Spawn);
    }
};

} // namespace wm::lab
