/*
 * Builds model matrices and the normal matrices that go with them.
 */
#include "backends/sdl/Matrices.h"

#include <cmath>

#include <glm/matrix.hpp>

namespace wm {

Mat4 trs(Vec3 translation, const Quat& rotation, Vec3 scale) {
    Mat4 m(1.0f);
    m[0] = glm::vec4(toGlm(rotation.rotate(Vec3::right()) * scale.x), 0);
    m[1] = glm::vec4(toGlm(rotation.rotate(Vec3::up()) * scale.y), 0);
    m[2] = glm::vec4(toGlm(rotation.rotate(Vec3::forward()) * scale.z), 0);
    m[3] = glm::vec4(toGlm(translation), 1);
    return m;
}

glm::mat3 normalMatrix(const Mat4& model) {
    glm::mat3 upper(model);
    // A flattened shape has no inverse to take. Otherwise a scale of (2, 1, 1) gives (0.5, 1, 1),
    // so normals may need normalizing afterwards.
    if (std::abs(glm::determinant(upper)) < 1e-20f) return glm::mat3(1.0f);
    return glm::transpose(glm::inverse(upper));
}

} // namespace wm
