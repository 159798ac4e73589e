#include "Spawner.h"

#include "platform/core/Scene.h"

namespace wm::lab {

void Spawner::Spawn() {
    if (!prefab) return;
    GameObject* spot = spots.empty() ? nullptr : spots[static_cast<std::size_t>(spawned) % spots.size()];
    Vec3 at = spot ? spot->position() : gameObject().position() + Vec3{static_cast<float>(spawned), 0, 0};
    GameObject& copy = scene().instantiate(*prefab, at, Quat::identity(), parent);
    scene().destroy(copy, lifetime);
    ++spawned;
}

} // namespace wm::lab
