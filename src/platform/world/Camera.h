#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

// A camera looking along its object's forward axis. The active camera is the enabled
// camera on a shown object with the highest `depth` (the first in scene order on a tie).
class Camera : public Component {
public:
    static constexpr const char* TypeName = "Camera";
    static constexpr int kLayers = 32;

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float depth = 0.0f;
    // Per-layer draw distance; 0 means the far plane. Always 32 entries.
    std::vector<float> layerCullDistances = std::vector<float>(kLayers, 0.0f);

    // Sets the 32 cull distances (a shorter list is padded with 0, a longer one cut).
    void setLayerCullDistances(std::vector<float> distances);
    // Draw distance of a layer after the far plane is applied.
    [[nodiscard]] float cullDistance(int layer) const;

    // The ray through a point of the canvas (canvas units, origin top-left).
    struct Ray {
        Vec3 origin, direction;
    };
    [[nodiscard]] Ray canvasPointToRay(Vec2 point, Vec2 canvasSize) const;
    // Where a world position appears on the canvas; false when it is behind the camera.
    [[nodiscard]] bool worldToCanvasPoint(Vec3 world, Vec2 canvasSize, Vec2& point) const;

    // The active camera of the scene, or nullptr.
    [[nodiscard]] static Camera* active(const Scene& scene);

    static void reflect(Reflect<Camera>& r) {
        r.field("fieldOfView", &Camera::fieldOfView)
            .field("nearClip", &Camera::nearClip)
            .field("farClip", &Camera::farClip)
            .field("depth", &Camera::depth)
            .field("layerCullDistances", &Camera::layerCullDistances);
    }
};

// Orbit camera: keeps its object at `distance` from the follow target (`height` above its
// position), at the horizontal angle `horizontalAngle` (degrees, 0 looks along +z, 90
// along +x) and the vertical angle (degrees above the horizon, clamped to the limits),
// looking at the look-at target (the follow target when it has none). "Mouse X" and
// "Mouse Y" turn it at the speeds per second, in game time. Without a target it stays.
class FreeLookCamera : public Component {
public:
    static constexpr const char* TypeName = "FreeLookCamera";

    GameObject* follow = nullptr;
    GameObject* lookAt = nullptr;
    float horizontalAngle = 0.0f;
    float verticalAngle = 15.0f; // degrees above the horizon
    float distance = 6.0f;
    float height = 1.5f;           // look-at point above the target
    float horizontalSpeed = 180.0f; // degrees per second per unit of "Mouse X"
    float verticalSpeed = 60.0f;
    float minVerticalAngle = -10.0f;
    float maxVerticalAngle = 70.0f;

    // Called every frame after sequences while shown and enabled (everything has moved):
    // orbits by the mouse axes and places the camera.
    void lateUpdate() override;

    static void reflect(Reflect<FreeLookCamera>& r) {
        r.field("follow", &FreeLookCamera::follow)
            .field("lookAt", &FreeLookCamera::lookAt)
            .field("horizontalAngle", &FreeLookCamera::horizontalAngle)
            .field("verticalAngle", &FreeLookCamera::verticalAngle)
            .field("distance", &FreeLookCamera::distance)
            .field("height", &FreeLookCamera::height)
            .field("horizontalSpeed", &FreeLookCamera::horizontalSpeed)
            .field("verticalSpeed", &FreeLookCamera::verticalSpeed)
            .field("minVerticalAngle", &FreeLookCamera::minVerticalAngle)
            .field("maxVerticalAngle", &FreeLookCamera::maxVerticalAngle);
    }
};

} // namespace wm
