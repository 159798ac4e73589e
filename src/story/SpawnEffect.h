#pragma once

#include "platform/core/GameClock.h"
#include "platform/core/Scene.h"

namespace wm {

// Plays one effect: a shown copy of `effect`, a template that ends and removes itself,
// standing unturned at `position`. A frame without game time (the game paused) plays
// none, as a copy could neither move nor go until the game goes on.
inline void spawnEffect(Scene& scene, const GameObject* effect, Vec3 position) {
    if (!effect || scene.clock().deltaTime() <= 0) return;
    show(&scene.instantiate(*effect, position, Quat::identity()));
}

} // namespace wm
