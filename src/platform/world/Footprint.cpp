#include "platform/world/Footprint.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace wm {

namespace {
constexpr float kMerge = 1e-4f;      // points closer than this are one point
constexpr float kTouch = 1e-5f;      // overlaps shallower than this are a touch
constexpr float kVertical = 0.9999f; // a box axis this close to straight up stands upright

Vec2 flat(Vec3 v) { return {v.x, v.z}; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Twice the signed area of the triangle o, a, b: positive when b lies left of o -> a.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of `points` (sorted in place), counter-clockwise, without collinear or
// repeated points. `hull` has room for twice as many points; returns how many it holds.
std::size_t convexHull(std::span<Vec2> points, std::span<Vec2> hull) {
    if (points.empty()) return 0;
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::size_t k = 0;
    for (Vec2 p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    if (k > 1) --k; // the last point closes the loop on the first
    // Rounding leaves near-repeats of a corner; a tiny edge between them has no reliable direction.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < k; ++i)
        if (kept == 0 || (hull[i] - hull[kept - 1]).length() > kMerge) hull[kept++] = hull[i];
    while (kept > 1 && (hull[kept - 1] - hull[0]).length() <= kMerge) --kept;
    return kept;
}

Footprint polygonOf(std::span<Vec2> corners, float radius) {
    std::array<Vec2, 2 * Footprint::kMaxPoints> hull{};
    Footprint f;
    f.count = convexHull(corners, hull);
    std::copy_n(hull.begin(), f.count, f.points.begin());
    f.radius = radius;
    return f;
}

Footprint footprint(const OrientedBox& box) {
    Vec3 axes[3] = {box.rotation.right() * box.halfExtents.x, box.rotation.up() * box.halfExtents.y,
                    box.rotation.forward() * box.halfExtents.z};
    Vec3 units[3] = {box.rotation.right(), box.rotation.up(), box.rotation.forward()};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(units[i].y) < kVertical) continue;
        // Standing on one face: the rectangle of the other two axes.
        Vec2 u = flat(axes[(i + 1) % 3]), v = flat(axes[(i + 2) % 3]);
        Vec2 c = flat(box.center);
        std::array<Vec2, 4> corners{c - u - v, c + u - v, c + u + v, c - u + v};
        return polygonOf(corners, 0);
    }
    std::array<Vec2, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        Vec3 corner = box.center;
        for (int axis = 0; axis < 3; ++axis) corner += axes[axis] * ((i >> axis) & 1 ? 1.0f : -1.0f);
        corners[static_cast<std::size_t>(i)] = flat(corner);
    }
    return polygonOf(corners, 0);
}

Footprint footprint(const Capsule& c) {
    std::array<Vec2, 2> ends{flat(c.a), flat(c.b)};
    return polygonOf(ends, c.radius);
}

Vec2 closestOnSegment(Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = dot(ab, ab);
    if (len2 <= 0) return a;
    float t = std::clamp(-dot(a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}
} // namespace

Footprint Footprint::movedBy(Vec2 offset) const {
    Footprint f = *this;
    for (std::size_t i = 0; i < count; ++i) f.points[i] += offset;
    return f;
}

Footprint footprintOf(const Shape& shape) {
    return std::visit([](const auto& s) { return footprint(s); }, shape);
}

// `a` overlaps `b` where the origin lies within `radius` of their difference
// a - b = {p - q}; the way out is the shortest move of that difference off the origin.
std::optional<Vec2> separation(const Footprint& a, const Footprint& b) {
    constexpr std::size_t kMostDifferences = Footprint::kMaxPoints * Footprint::kMaxPoints;
    std::array<Vec2, kMostDifferences> differences{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.count; ++i)
        for (std::size_t j = 0; j < b.count; ++j) differences[n++] = a.points[i] - b.points[j];
    if (n == 0) return std::nullopt;
    std::array<Vec2, 2 * kMostDifferences> d{};
    std::size_t count = convexHull(std::span(differences.data(), n), d);
    float radius = a.radius + b.radius;

    if (count >= 3) {
        bool inside = true;
        float depth = 0;
        Vec2 normal;
        for (std::size_t i = 0; i < count && inside; ++i) {
            Vec2 p = d[i], q = d[(i + 1) % count];
            if (cross(p, q, {}) < 0) inside = false;
            Vec2 edge = q - p;
            Vec2 out = Vec2{edge.y, -edge.x} / edge.length();
            float distance = dot(out, p); // from the origin out to this edge
            if (i == 0 || distance < depth) {
                depth = distance;
                normal = out;
            }
        }
        if (inside) {
            if (depth + radius <= kTouch) return std::nullopt;
            return normal * -(depth + radius);
        }
    }

    Vec2 nearest = d[0];
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        Vec2 c = closestOnSegment(d[i], d[(i + 1) % count]);
        if (c.length() < nearest.length()) nearest = c;
    }
    float gap = nearest.length();
    if (gap >= radius - kTouch) return std::nullopt;
    Vec2 away{1, 0}; // centres on top of each other: out along +x
    if (gap >= kMerge) away = nearest / gap;
    else if (count == 2) away = Vec2{d[0].y - d[1].y, d[1].x - d[0].x} / (d[1] - d[0]).length(); // across the bar
    return away * (radius - gap);
}

} // namespace wm
