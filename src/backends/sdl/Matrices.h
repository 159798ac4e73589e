#pragma once

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace wm {

// The renderer's 4 x 4 matrices are GLM's: column-major, as OpenGL takes them.
//
// The world is left-handed (x right, y up, z forward), so views and projections are
// GLM's left-handed ones (lookAtLH, perspectiveLH_NO, orthoLH_NO). Seen through them,
// the front faces of the world's shapes are clockwise on screen.
using Mat4 = glm::mat4;

[[nodiscard]] inline glm::vec3 toGlm(Vec3 v) { return {v.x, v.y, v.z}; }

// Column `c` of a matrix without its last row: an axis, or the translation for 3.
[[nodiscard]] inline Vec3 column(const Mat4& m, int c) {
    const glm::vec4& v = m[c];
    return {v.x, v.y, v.z};
}

// Translation * rotation * scale.
[[nodiscard]] Mat4 trs(Vec3 translation, const Quat& rotation, Vec3 scale);

// Eye space of a viewer at `eye` looking along `forward`.
[[nodiscard]] inline Mat4 viewMatrix(Vec3 eye, Vec3 up, Vec3 forward) {
    return glm::lookAtLH(toGlm(eye), toGlm(eye + forward), toGlm(up));
}

// The matrix that keeps normals at right angles to the surfaces of a shape drawn with
// `model`: the inverse transpose of its upper 3 x 3 (identity for a flattened shape).
[[nodiscard]] glm::mat3 normalMatrix(const Mat4& model);

} // namespace wm
