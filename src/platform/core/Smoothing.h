#pragma once

#include "platform/core/Math.h"

namespace wm {

// One step of `dt` seconds of a critically damped spring from `current` toward `target`:
// it eases in and out and never passes the target; from rest it covers about 60 % of the
// way in one `smoothTime` and all but 2 % in three. `velocity` carries the motion from one
// step to the next and is updated here. A step of `dt` 0 changes nothing.
[[nodiscard]] Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt);

} // namespace wm
