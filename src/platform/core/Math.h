#pragma once

#include <cmath>

namespace wm {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kRadToDeg = 57.29578f;
inline constexpr float kDegToRad = kPi / 180.0f;

// World axes: x to the right, y up, z forward (the heading of an unrotated object).
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;

    [[nodiscard]] constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    [[nodiscard]] constexpr Vec3 cross(Vec3 o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    [[nodiscard]] float length() const { return std::sqrt(dot(*this)); }
    [[nodiscard]] Vec3 normalized() const {
        float l = length();
        return l > 1e-9f ? *this / l : Vec3{};
    }
    [[nodiscard]] constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }

    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

[[nodiscard]] inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
};

// Unit quaternion rotation. Euler angles are in degrees and applied as
// roll (z), then pitch (x), then yaw (y): y is the heading.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    [[nodiscard]] static Quat identity() { return {}; }
    [[nodiscard]] static Quat axisAngle(Vec3 axis, float degrees);
    [[nodiscard]] static Quat fromEuler(Vec3 degrees);
    // Rotation that turns the forward axis to `direction`, keeping `up` up.
    [[nodiscard]] static Quat lookRotation(Vec3 direction, Vec3 up = Vec3::up());

    [[nodiscard]] Quat operator*(const Quat& o) const;
    [[nodiscard]] Vec3 rotate(Vec3 v) const;
    [[nodiscard]] Quat inverse() const { return {-x, -y, -z, w}; }
    [[nodiscard]] Quat normalized() const;
    // Euler angles in degrees, each normalised into [0, 360).
    [[nodiscard]] Vec3 euler() const;
    [[nodiscard]] Vec3 forward() const { return rotate(Vec3::forward()); }
    [[nodiscard]] Vec3 up() const { return rotate(Vec3::up()); }
    [[nodiscard]] Vec3 right() const { return rotate(Vec3::right()); }
    [[nodiscard]] bool operator==(const Quat&) const = default;
};

// Normalised linear interpolation from `from` (t = 0) to `to` (t = 1) along the shorter
// arc; t is limited to 0..1.
[[nodiscard]] Quat nlerp(const Quat& from, const Quat& to, float t);
// The rotation a fraction `t` (0 to 1) of the way from `a` to `b`, along the shorter arc.
[[nodiscard]] Quat slerp(const Quat& a, const Quat& b, float t);
// Turns `from` toward `to` by at most `maxDegrees`.
[[nodiscard]] Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Angle in degrees between two rotations.
[[nodiscard]] float angleBetween(const Quat& a, const Quat& b);
// An angle in degrees brought into [0, 360).
[[nodiscard]] float normalizeDegrees(float degrees);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

} // namespace wm
