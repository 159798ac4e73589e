#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// A camera looking along its object's forward axis. The active camera is the enabled
// camera on a shown object with the highest `depth` (the first in scene order on a tie).
class Camera : public Component {
public:
    WM_COMPONENT(Camera);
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

    // Whether any of a ball may be in view: within the cone round the corners of the view
    // (a little more than the view itself) and nearer than `reach`.
    [[nodiscard]] bool mayShow(Vec3 centre, float radius, float reach, Vec2 canvasSize) const;

    // The active camera of the scene, or nullptr.
    [[nodiscard]] static Camera* active(const Scene& scene);

    static void reflect(Reflect<Camera>& r);
};

} // namespace wm
