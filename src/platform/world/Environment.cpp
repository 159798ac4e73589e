/*
 * Turns the sun's two angles into a direction and finds the environment in force for a scene.
 */
#include "platform/world/Environment.h"

#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace wm {

Vec3 Environment::sunDirection() const {
    float e = sunElevation * kDegToRad;
    float h = sunHeading * kDegToRad;
    // Elevation 0 with heading 90 gives +x, and elevation 90 gives straight up whatever the
    // heading, because cos(e) shrinks the horizontal part to nothing.
    return Vec3{std::cos(e) * std::sin(h), std::sin(e), std::cos(e) * std::cos(h)}.normalized();
}

const Environment* Environment::of(const Scene& scene) {
    auto all = scene.active<Environment>();
    return all.empty() ? nullptr : all[0];
}

void Environment::reflect(Reflect<Environment>& r) {
    WM_FIELD(r, skyColor);
    WM_FIELD(r, horizonColor);
    WM_FIELD(r, sunColor);
    WM_FIELD(r, sunIntensity);
    WM_FIELD(r, sunElevation);
    WM_FIELD(r, sunHeading);
    WM_FIELD(r, ambientSkyColor);
    WM_FIELD(r, ambientGroundColor);
    WM_FIELD(r, fogStart);
    WM_FIELD(r, fogEnd);
    WM_FIELD(r, clouds);
    WM_FIELD(r, cloudDrift);
}

} // namespace wm
