#include "platform/core/Smoothing.h"

#include <algorithm>

namespace wm {

// The spring of stiffness (2 / smoothTime)^2 with critical damping, stepped exactly
// except for its exponential, which a rational approximation stands in for.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    float omega = 2.0f / std::max(0.0001f, smoothTime);
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 pull = (velocity + change * omega) * dt;
    velocity = (velocity - pull * omega) * decay;
    Vec3 next = target + (change + pull) * decay;
    // A step long enough to carry it past the target stops it there instead.
    if ((target - current).dot(next - target) > 0) {
        velocity = {};
        return target;
    }
    return next;
}

} // namespace wm
