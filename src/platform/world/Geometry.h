#pragma once

#include <optional>
#include <variant>

#include "platform/core/Math.h"

namespace wm {

// Axis-aligned bounds in world space.
struct Aabb {
    Vec3 min, max;

    [[nodiscard]] bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    // Overlap seen from above (x and z only), as for something standing on a box.
    [[nodiscard]] bool overlapsFromAbove(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.z <= o.max.z && o.min.z <= max.z;
    }
    [[nodiscard]] Vec3 center() const { return (min + max) * 0.5f; }
};

// A box turned by `rotation`, with half its size along each of its own axes.
struct OrientedBox {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
};

// Every point within `radius` of the segment from `a` to `b`; a sphere when a == b.
struct Capsule {
    Vec3 a, b;
    float radius = 0;
};

// The world-space form of a collider.
using Shape = std::variant<OrientedBox, Capsule>;

[[nodiscard]] Aabb boundsOf(const Shape& shape);
// True when the two shapes share at least one point.
[[nodiscard]] bool overlaps(const Shape& a, const Shape& b);
// Distance along the unit `direction` from `origin` to where the ray enters the shape;
// nothing when the ray misses it or starts inside it.
[[nodiscard]] std::optional<float> rayEntry(const Shape& shape, Vec3 origin, Vec3 direction);

// Heading (degrees about the up axis, 0 along +z) of a horizontal direction.
[[nodiscard]] float headingOf(Vec3 direction);
// An upright rotation turned from `from`'s heading toward the heading of `direction` by at
// most `maxDegrees`, along the shorter way round (keeping the heading for a vertical or
// zero direction).
[[nodiscard]] Quat turnHeadingTowards(const Quat& from, Vec3 direction, float maxDegrees);

} // namespace wm
