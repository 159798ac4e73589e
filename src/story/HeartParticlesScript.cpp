/*
 * Each update picks a random point around the object and passes it to spawnEffect, which adds no
 * heart while game time stands still.
 */
#include "story/HeartParticlesScript.h"

#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "story/SpawnEffect.h"

namespace wm {

void HeartParticlesScript::update() {
    Random& random = *services().random;
    Vec3 offset{random.range(-1.1f, 1.2f), random.range(1.8f, 2.25f), random.range(-1.0f, 1.0f)};
    spawnEffect(scene(), Hearts, gameObject().position() + offset);
}

void HeartParticlesScript::reflect(Reflect<HeartParticlesScript>& r) { WM_FIELD(r, Hearts); }

} // namespace wm
