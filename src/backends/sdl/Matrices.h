#pragma once

#include <array>

#include "platform/core/Math.h"

namespace wm {

// A 4 x 4 matrix in column-major order, as OpenGL takes it.
//
// The world is left-handed (x right, y up, z forward); view matrices turn it into
// OpenGL's right-handed eye space (looking down -z), which mirrors the winding of
// triangles: front faces are clockwise on screen.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    [[nodiscard]] float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    [[nodiscard]] float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
    [[nodiscard]] const float* data() const { return m.data(); }

    [[nodiscard]] Mat4 operator*(const Mat4& o) const;
    [[nodiscard]] Vec3 transformPoint(Vec3 p) const;
    [[nodiscard]] Vec3 transformDirection(Vec3 d) const;
    // x, y, z of the product with (p, 1) divided by w.
    [[nodiscard]] Vec3 project(Vec3 p) const;
    [[nodiscard]] Mat4 inverse() const;

    [[nodiscard]] static Mat4 translation(Vec3 t);
    [[nodiscard]] static Mat4 scale(Vec3 s);
    [[nodiscard]] static Mat4 rotation(const Quat& q);
    // Translation * rotation * scale.
    [[nodiscard]] static Mat4 trs(Vec3 t, const Quat& r, Vec3 s);
    // Eye space of a viewer at `eye` with the given world axes (forward is where it looks).
    [[nodiscard]] static Mat4 view(Vec3 eye, Vec3 right, Vec3 up, Vec3 forward);
    [[nodiscard]] static Mat4 perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    [[nodiscard]] static Mat4 orthographic(float left, float right, float bottom, float top, float nearPlane,
                                           float farPlane);
};

} // namespace wm
