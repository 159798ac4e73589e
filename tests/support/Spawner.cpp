/*
 * Instantiates a template on request, counts the copies and schedules the end of each.
 */
#include "Spawner.h"

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace wm::lab {

void Spawner::Spawn() {
    if (!prefab) return;
    // The count wraps around: with 3 spots the fourth copy is back at the first. A null spot falls
    // back to the stepped position.
    GameObject* spot = spots.empty() ? nullptr : spots[static_cast<std::size_t>(spawned) % spots.size()];
    Vec3 at = spot ? spot->position() : gameObject().position() + Vec3{static_cast<float>(spawned), 0, 0};
    GameObject& copy = scene().instantiate(*prefab, at, Quat::identity(), parent);
    scene().destroy(copy, lifetime);
    ++spawned;
}

void Spawner::reflect(Reflect<Spawner>& r) {
    WM_FIELD(r, prefab);
    WM_FIELD(r, parent);
    WM_FIELD(r, spots);
    WM_FIELD(r, lifetime);
    WM_FIELD(r, spawned);
    WM_OPERATION(r, Spawn);
}

} // namespace wm::lab
