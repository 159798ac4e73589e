#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/core/Math.h"
#include "platform/world/Geometry.h"

namespace wm {

// What a shape covers of the ground plane, seen from above (x, z of the world as x, y):
// the points of a convex polygon, counter-clockwise, widened by `radius`. One point
// and a radius is a disc (an upright capsule, a ball), two points a rounded bar (a
// capsule lying down), four a rectangle (an upright box).
struct Footprint {
    static constexpr std::size_t kMaxPoints = 8;

    std::array<Vec2, kMaxPoints> points{};
    std::size_t count = 0;
    float radius = 0;

    // The same footprint shifted over the ground.
    [[nodiscard]] Footprint movedBy(Vec2 offset) const;
};

[[nodiscard]] Footprint footprintOf(const Shape& shape);

// The shortest move of `a` over the ground that takes it out of `b`; nothing when the two
// do not overlap (touching is not overlapping).
[[nodiscard]] std::optional<Vec2> separation(const Footprint& a, const Footprint& b);

} // namespace wm
