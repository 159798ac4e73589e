#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/world/MeshRenderer.h"

namespace wm {

// How finely the round shapes (spheres, capsules, cylinders, cones) are drawn: with a
// number of segments around chosen by the size of their outline on screen, so that
// no facet strays more than half a pixel from the true curve. Far shapes cost a few
// triangles; close-ups get the finest mesh. Boxes and planes have one mesh only.
class MeshDetail {
public:
    // The segments of each level, coarsest first, each a multiple of four so that every
    // level reaches the sides of the unit cube; the finest is what every round shape
    // was drawn with before levels existed.
    static constexpr std::array<int, 4> kSegments{8, 12, 16, 24};
    static constexpr int kFinest = kSegments.back();
    // How far, in pixels, a facet may stray from the curve it stands for.
    static constexpr float kTolerance = 0.5f;

    [[nodiscard]] static bool isRound(MeshShape shape);

    // The radius of the round outline of a shape of unit size scaled by `scale` (the
    // lengths of its model matrix's axes): the largest for a sphere, the width for the
    // others, 0 for shapes that are not round.
    [[nodiscard]] static float outlineRadius(MeshShape shape, Vec3 scale);

    // The segments around for a shape whose outline is `radiusPixels` on screen; 0 for
    // shapes that are not round.
    [[nodiscard]] static int segmentsFor(MeshShape shape, float radiusPixels);
};

} // namespace wm
