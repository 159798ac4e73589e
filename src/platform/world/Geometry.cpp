/*
 * Answers overlap, ray entry and bounds questions for boxes and capsules, plus heading arithmetic
 * on the ground plane. The public functions dispatch on the variant to one overload per shape or
 * pair of shapes. Capsule tests reduce to the distance from a segment compared with a radius,
 * while box tests work in a box's own frame, where its faces line up with the axes. Distances stay
 * squared where only a comparison is needed.
 */
#include "platform/world/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace wm {

namespace {
constexpr float kEpsilon = 1e-6f;

using Axes = std::array<Vec3, 3>;

Axes axesOf(const Quat& rotation) { return {rotation.right(), rotation.up(), rotation.forward()}; }

std::array<float, 3> components(Vec3 v) { return {v.x, v.y, v.z}; }

// A world point in the box's own frame (centre at the origin, unscaled axes).
Vec3 toBoxFrame(const OrientedBox& box, Vec3 world) { return box.rotation.inverse().rotate(world - box.center); }

// An axis on which the point lies within the half size adds nothing, so the result is 0 anywhere
// inside the box.
float pointBoxDistanceSq(Vec3 local, Vec3 half) {
    auto outside = [](float p, float h) { return std::max(0.0f, std::abs(p) - h); };
    float dx = outside(local.x, half.x), dy = outside(local.y, half.y), dz = outside(local.z, half.z);
    return dx * dx + dy * dy + dz * dz;
}

Vec3 closestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = ab.dot(ab);
    // A segment this short counts as a point, which also avoids dividing by zero below.
    if (len2 <= kEpsilon) return a;
    float t = std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Squared distance between the closest points of two segments.
float segmentSegmentDistanceSq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) return r.dot(r);
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = d1.dot(r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = d1.dot(d2);
            float denom = a * e - b * b;
            // denom shrinks to zero as the segments become parallel. Then many pairs are equally
            // close, so s can start at 0 and t is derived from it.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is forced to an end of the second segment, the earlier s no longer belongs to
            // it, so the closest s for that end is computed again.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    Vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return gap.dot(gap);
}

// Squared distance from a segment to a box. The distance to a convex set is convex
// along the segment, so a golden-section search finds its minimum.
float segmentBoxDistanceSq(Vec3 a, Vec3 b, const OrientedBox& box) {
    Vec3 la = toBoxFrame(box, a), lb = toBoxFrame(box, b);
    auto at = [&](float t) { return pointBoxDistanceSq(la + (lb - la) * t, box.halfExtents); };
    if ((lb - la).length() <= kEpsilon) return at(0);
    constexpr float kGolden = 0.618034f;
    float lo = 0, hi = 1;
    float m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
    float f1 = at(m1), f2 = at(m2);
    // Each round keeps about 61.8 % of the interval and reuses one probe, so it needs a single new
    // evaluation. From probes 0.382 and 0.618, keeping the left part makes 0.382 the upper probe
    // and adds 0.236. Forty rounds exhaust float precision.
    for (int i = 0; i < 40; ++i) {
        if (f1 <= f2) {
            hi = m2;
            m2 = m1;
            f2 = f1;
            m1 = hi - kGolden * (hi - lo);
            f1 = at(m1);
        } else {
            lo = m1;
            m1 = m2;
            f1 = f2;
            m2 = lo + kGolden * (hi - lo);
            f2 = at(m2);
        }
    }
    // The probes lie inside the interval, so the ends are measured separately for a minimum that
    // sits exactly on one.
    return std::min({f1, f2, at(0), at(1)});
}

// Separating-axis test of two boxes: the 3 + 3 face axes and the 9 edge cross products.
bool boxesOverlap(const OrientedBox& A, const OrientedBox& B) {
    Axes a = axesOf(A.rotation), b = axesOf(B.rotation);
    auto ea = components(A.halfExtents), eb = components(B.halfExtents);
    float R[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = a[i].dot(b[j]);
            absR[i][j] = std::abs(R[i][j]) + kEpsilon; // keeps parallel edges from faking a gap
        }
    Vec3 d = B.center - A.center;
    float t[3] = {d.dot(a[0]), d.dot(a[1]), d.dot(a[2])};
    // On each axis the boxes are apart when the centre distance exceeds the sum of their projected
    // half sizes; one such axis settles it. The strict comparison makes touching boxes overlap.
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    // The cross product of axis i of A and axis j of B is perpendicular to both, so only the other
    // two axes of each box add to its projected size. No normalising is needed, since both sides
    // scale alike.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool overlap(const OrientedBox& a, const OrientedBox& b) { return boxesOverlap(a, b); }
bool overlap(const Capsule& a, const Capsule& b) {
    float r = a.radius + b.radius;
    return segmentSegmentDistanceSq(a.a, a.b, b.a, b.b) <= r * r;
}
bool overlap(const Capsule& c, const OrientedBox& box) {
    return segmentBoxDistanceSq(c.a, c.b, box) <= c.radius * c.radius;
}
bool overlap(const OrientedBox& box, const Capsule& c) { return overlap(c, box); }

std::optional<float> entry(const OrientedBox& box, Vec3 origin, Vec3 direction) {
    auto o = components(toBoxFrame(box, origin));
    auto d = components(box.rotation.inverse().rotate(direction));
    auto h = components(box.halfExtents);
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the other axes decide.
        if (std::abs(d[i]) < kEpsilon) {
            if (std::abs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        // The ray is inside the box only while it is between all three pairs of faces, so the
        // latest entry and earliest exit count. From z = -5 toward a box of half size 1 at the
        // origin, z gives 4 and 6, and the entry is 4.
        tMin = std::max(tMin, std::min(t1, t2));
        tMax = std::min(tMax, std::max(t1, t2));
        if (tMin > tMax) return std::nullopt;
    }
    if (tMin < 0) return std::nullopt; // behind, or the ray starts inside
    return tMin;
}

std::optional<float> sphereEntry(Vec3 center, float radius, Vec3 origin, Vec3 direction) {
    Vec3 m = origin - center;
    // The quadratic omits its leading coefficient, which is 1 only for a unit direction. For
    // radius 1 centred 5 ahead, b = -5 and c = 24, so disc = 1 and t = 4.
    float b = m.dot(direction), c = m.dot(m) - radius * radius;
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

// Where the ray enters the round side between the two end caps.
std::optional<float> sideEntry(const Capsule& c, Vec3 origin, Vec3 direction) {
    Vec3 axis = c.b - c.a;
    float length = axis.length();
    if (length <= kEpsilon) return std::nullopt;
    Vec3 u = axis / length;
    Vec3 m = origin - c.a;
    // Dropping the parts along the axis turns the cylinder into a circle. The flattened direction
    // is generally shorter than 1, so A has to stay in the quadratic.
    Vec3 dp = direction - u * direction.dot(u), mp = m - u * m.dot(u);
    float A = dp.dot(dp);
    if (A <= kEpsilon) return std::nullopt; // along the axis: the caps are met first
    float B = mp.dot(dp), C = mp.dot(mp) - c.radius * c.radius;
    float disc = B * B - A * C;
    if (disc < 0) return std::nullopt;
    float t = (-B - std::sqrt(disc)) / A;
    if (t < 0) return std::nullopt;
    float s = (m + direction * t).dot(u);
    // The cylinder was treated as endless; a hit past either end belongs to a cap or is a miss.
    if (s < 0 || s > length) return std::nullopt;
    return t;
}

std::optional<float> entry(const Capsule& c, Vec3 origin, Vec3 direction) {
    // Must come before the part tests: from the middle of an upright capsule with radius 1 and
    // ends at y = 0 and 4, a ray going up would otherwise report the top cap's sphere at distance
    // 1.
    if ((origin - closestOnSegment(origin, c.a, c.b)).length() <= c.radius) return std::nullopt;
    std::optional<float> best;
    for (auto t : {sphereEntry(c.a, c.radius, origin, direction), sphereEntry(c.b, c.radius, origin, direction),
                   sideEntry(c, origin, direction)})
        if (t && (!best || *t < *best)) best = t;
    return best;
}

Aabb bounds(const OrientedBox& box) {
    Axes a = axesOf(box.rotation);
    auto h = components(box.halfExtents);
    Vec3 extent;
    // Absolute values pick the farthest corner on each world axis: a box of half size 1 turned 45
    // degrees about y reaches about 1.414 along x and z.
    for (int i = 0; i < 3; ++i) {
        Vec3 axis = a[i] * h[i];
        extent += Vec3{std::abs(axis.x), std::abs(axis.y), std::abs(axis.z)};
    }
    return {box.center - extent, box.center + extent};
}

Aabb bounds(const Capsule& c) {
    Vec3 r{c.radius, c.radius, c.radius};
    Vec3 lo{std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y), std::min(c.a.z, c.b.z)};
    Vec3 hi{std::max(c.a.x, c.b.x), std::max(c.a.y, c.b.y), std::max(c.a.z, c.b.z)};
    return {lo - r, hi + r};
}
} // namespace

Aabb boundsOf(const Shape& shape) {
    return std::visit([](const auto& s) { return bounds(s); }, shape);
}

bool overlaps(const Shape& a, const Shape& b) {
    // Each ordered pair needs an overload, so a new Shape alternative must bring its own overlap
    // functions, as well as bounds and entry.
    return std::visit([](const auto& x, const auto& y) { return overlap(x, y); }, a, b);
}

std::optional<float> rayEntry(const Shape& shape, Vec3 origin, Vec3 direction) {
    return std::visit([&](const auto& s) { return entry(s, origin, direction); }, shape);
}

// x comes first so that +z gives 0 and +x gives 90. The result lies within -180 .. 180 and ignores
// y.
float headingOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

Quat turnHeadingTowards(const Quat& from, Vec3 direction, float maxDegrees) {
    float current = headingOf(from.forward());
    if (Vec3{direction.x, 0, direction.z}.length() < kEpsilon) return Quat::axisAngle(Vec3::up(), current);
    // From 170 toward -170 the difference of -340 becomes 20; with a limit of 15 the result is
    // 185, the same heading as -175. maxDegrees must not be negative, or the clamp bounds would
    // cross.
    float delta = std::remainder(headingOf(direction) - current, 360.0f);
    float step = std::clamp(delta, -maxDegrees, maxDegrees);
    return Quat::axisAngle(Vec3::up(), current + step);
}

} // namespace wm
