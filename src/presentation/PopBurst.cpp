/*
 * Animates child objects outward from their parent's origin, computing each frame from the places
 * and scales noted in awake.
 */
#include "presentation/PopBurst.h"

#include <algorithm>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

void PopBurst::awake() {
    sparks_.clear();
    for (GameObject* child : gameObject().children())
        sparks_.push_back({child, child->transform().localPosition, child->transform().localScale});
}

void PopBurst::update() {
    age_ += clock().deltaTime();
    float done = lifetime > 0 ? std::min(1.0f, age_ / lifetime) : 1.0f;
    // Halfway through the lifetime this is 1 - 0.25 = 0.75, so with a spread of 5 a spark is 1 +
    // 3.75 = 4.75 times its start distance out.
    float out = 1 - (1 - done) * (1 - done); // fast at first, then slowing
    for (const Spark& spark : sparks_) {
        spark.object->setLocalPosition(spark.start * (1 + spread * out) + Vec3::up() * (rise * age_));
        spark.object->setLocalScale(spark.scale * (1 - done));
    }
}

void PopBurst::reflect(Reflect<PopBurst>& r) {
    WM_FIELD(r, lifetime);
    WM_FIELD(r, spread);
    WM_FIELD(r, rise);
}

} // namespace wm
