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

} // namespace wm
