#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/world/MeshRenderer.h"

namespace wm {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    float u = 0, v = 0;
};

struct ShapeGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices; // triangles, counter-clockwise seen from outside
};

// The triangles of a shape of unit size, centred on the origin, filling the cube from
// -0.5 to 0.5 (the plane lies flat at y = 0, facing up; the cone's tip points up).
// A capsule is `heightRatio` times as tall as it is wide once its object is scaled so,
// and its mesh is built for that ratio so the ends stay round. Round shapes have
// `segments` around (at least 3) and half as many rows from pole to pole (at least 4,
// an even number, so that a capsule's ends split evenly).
[[nodiscard]] ShapeGeometry buildShape(MeshShape shape, float heightRatio = 2.0f, int segments = 24);

} // namespace wm
