#include "backends/sdl/MeshDetail.h"

#include <algorithm>
#include <cmath>

namespace wm {

bool MeshDetail::isRound(MeshShape shape) {
    return shape == MeshShape::Sphere || shape == MeshShape::Capsule || shape == MeshShape::Cylinder ||
           shape == MeshShape::Cone;
}

float MeshDetail::outlineRadius(MeshShape shape, Vec3 scale) {
    if (!isRound(shape)) return 0;
    float width = std::max(std::abs(scale.x), std::abs(scale.z));
    return 0.5f * (shape == MeshShape::Sphere ? std::max(width, std::abs(scale.y)) : width);
}

int MeshDetail::segmentsFor(MeshShape shape, float radiusPixels) {
    if (!isRound(shape)) return 0;
    // A circle of radius r drawn with n straight segments strays r (1 - cos(pi / n))
    // from the curve in the middle of each.
    for (int segments : kSegments)
        if (radiusPixels * (1.0f - std::cos(kPi / static_cast<float>(segments))) <= kTolerance) return segments;
    return kFinest;
}

} // namespace wm
