/*
 * Builds, combines, reads back and blends rotations held as quaternions. The formulas expect unit
 * length, so blends and matrix conversion end in normalized(). A quaternion and its negation are
 * the same rotation, which the angle and blend functions allow for by the sign of the dot product.
 */
#include "platform/core/Math.h"

#include <algorithm>

namespace wm {

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707), which
    // rotates forward (0, 0, 1) to right (1, 0, 0).
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quat Quat::fromEuler(Vec3 degrees) {
    // The right-hand factor of a product turns first, hence z stands last.
    return axisAngle(Vec3::up(), degrees.y) * axisAngle(Vec3::right(), degrees.x) *
           axisAngle(Vec3::forward(), degrees.z);
}

Quat Quat::lookRotation(Vec3 direction, Vec3 up) {
    Vec3 f = direction.normalized();
    if (f.length() < 1e-6f) return identity();
    Vec3 r = up.cross(f).normalized();
    // Looking straight along `up` leaves no sideways direction, so world right stands in.
    if (r.length() < 1e-6f) r = Vec3::right();
    Vec3 u = f.cross(r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    Quat q;
    // Each branch divides by a component known to be large enough. A half turn about y has
    // diagonal -1, 1, -1 and trace -1; the m11 branch gets s = 4 and y = 1.
    float trace = m00 + m11 + m22;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    Vec3 q{x, y, z};
    Vec3 t = q.cross(v) * 2.0f;
    return v + t * w + q.cross(t);
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-9f) return identity();
    return {x / l, y / l, z / l, w / l};
}

float normalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vec3 Quat::euler() const {
    float r02 = 2 * (x * z + y * w), r22 = 1 - 2 * (x * x + y * y);
    float r10 = 2 * (x * y + z * w), r11 = 1 - 2 * (x * x + z * z);
    float r12 = 2 * (y * z - x * w);
    float r00 = 1 - 2 * (y * y + z * z), r20 = 2 * (x * z - y * w);
    // Rounding can push the sine just past 1, where asin gives NaN.
    float sx = std::clamp(-r12, -1.0f, 1.0f);
    Vec3 e;
    e.x = std::asin(sx);
    // Within about 0.8 degrees of straight up or down, yaw and roll turn about the same axis, so
    // yaw takes the whole turn and roll is 0.
    if (std::abs(sx) < 0.9999f) {
        e.y = std::atan2(r02, r22);
        e.z = std::atan2(r10, r11);
    } else {
        e.y = std::atan2(-r20, r00);
        e.z = 0;
    }
    return {normalizeDegrees(e.x * kRadToDeg), normalizeDegrees(e.y * kRadToDeg), normalizeDegrees(e.z * kRadToDeg)};
}

float angleBetween(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle: 0.707 gives 45, doubled to 90 degrees.
    float d = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

Quat nlerp(const Quat& from, const Quat& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    float wb = d < 0 ? -t : t; // the other sign of `to` is the same rotation, the shorter way
    float wa = 1 - t;
    return Quat{from.x * wa + to.x * wb, from.y * wa + to.y * wb, from.z * wa + to.z * wb, from.w * wa + to.w * wb}
        .normalized();
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    Quat to = b;
    if (d < 0) { // the same rotation the other way round: take the shorter arc
        d = -d;
        to = {-b.x, -b.y, -b.z, -b.w};
    }
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    float wa = 1 - t, wb = t; // nearly the same rotation: a straight blend is as good
    // Below this the division by s would be unstable or by zero. Unlike nlerp, t is not clamped
    // here.
    if (s > 1e-5f) {
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb}.normalized();
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = angleBetween(from, to);
    // Returning `to` itself avoids overshoot and a division by a zero angle. Otherwise 10 degrees
    // of a 90 degree gap is t = 0.111.
    if (angle < 1e-4f || angle <= maxDegrees) return to;
    return slerp(from, to, maxDegrees / angle);
}

} // namespace wm
