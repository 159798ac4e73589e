#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// The look of a scene's outdoors: sky colours, the sun, ambient light and distance fog.
// Drawing reads the first shown, enabled one; a scene without one gets these defaults,
// a sunny summer afternoon.
class Environment : public Component {
public:
    WM_COMPONENT(Environment);

    Color skyColor{0.30f, 0.55f, 0.90f, 1};     // straight up
    Color horizonColor{0.70f, 0.83f, 0.96f, 1}; // at the horizon; distant things fade into it
    Color sunColor{1.0f, 0.96f, 0.86f, 1};
    float sunIntensity = 0.82f;
    float sunElevation = 48.0f;                       // degrees above the horizon
    float sunHeading = 215.0f;                        // degrees about the up axis, 0 along +z
    Color ambientSkyColor{0.40f, 0.45f, 0.56f, 1};    // light from above
    Color ambientGroundColor{0.30f, 0.29f, 0.22f, 1}; // light bounced off the ground
    float fogStart = 70.0f;
    float fogEnd = 420.0f;
    float clouds = 1.0f; // 0 clear sky, 1 fair-weather clouds
    // How fast the clouds drift with the wind, in widths of a small cloud per second of
    // game time, along x and z: they stand still while the game is paused.
    Vec2 cloudDrift{0.02f, 0.008f};

    // Unit vector from the ground toward the sun.
    [[nodiscard]] Vec3 sunDirection() const;

    // The environment that applies to a scene, or nullptr for the defaults.
    [[nodiscard]] static const Environment* of(const Scene& scene);

    static void reflect(Reflect<Environment>& r);
};

} // namespace wm
