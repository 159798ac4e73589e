#pragma once

#include "platform/core/Math.h"

namespace wm {

class GameObject;

// How far a character gets of a step over the ground: its solid colliders (on its object
// and below it) stop at the solid colliders of the scene and slide along them, and it is
// pushed out of one it already stands in. Only the horizontal part of `step` is changed;
// its height passes through. Solids that lie wholly below the character's knees (its feet
// plus PhysicsWorld::kStepHeight) or wholly above its colliders do not stop it, nor do
// trigger volumes. A character without a shown, enabled solid collider moves freely.
[[nodiscard]] Vec3 slideAlongSolids(const GameObject& character, Vec3 step);

// How far a character gets of a step when water deeper than `deepest` stops it: a step
// that would take its feet deeper is turned along the line where the water is that deep
// (the shore it wades along), or dropped when that leads no farther; in water it already
// stands too deep in (put there), a step that goes no deeper is free, so it can wade out. Only the horizontal part of
// `step` is changed.
[[nodiscard]] Vec3 keepOutOfDeepWater(const GameObject& character, Vec3 step, float deepest);

} // namespace wm
