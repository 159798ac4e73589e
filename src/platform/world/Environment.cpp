#include "platform/world/Environment.h"

#include <cmath>

#include "platform/core/Scene.h"

namespace wm {

Vec3 Environment::sunDirection() const {
    float e = sunElevation * kDegToRad;
    float h = sunHeading * kDegToRad;
    return Vec3{std::cos(e) * std::sin(h), std::sin(e), std::cos(e) * std::cos(h)}.normalized();
}

const Environment* Environment::of(const Scene& scene) {
    for (auto* e : scene.findAll<Environment>())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

} // namespace wm
