#include "backends/sdl/InstanceBuffer.h"

#include <cstdint>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

namespace wm {

namespace {
constexpr GLuint kMatrix = 3; // four columns: 3 to 6
constexpr GLuint kNormal = 7; // three columns: 7 to 9
constexpr GLuint kColor = 10;

void pointAt(GLuint location, GLint size, std::size_t byteOffset) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(Instance)),
                          reinterpret_cast<void*>(static_cast<std::uintptr_t>(byteOffset)));
}
} // namespace

Instance Instance::lit(const Mat4& model, Color color) {
    Instance instance{};
    std::memcpy(instance.matrix, glm::value_ptr(model), sizeof instance.matrix);
    glm::mat3 normal = normalMatrix(model);
    std::memcpy(instance.normal, glm::value_ptr(normal), sizeof instance.normal);
    instance.color[0] = color.r;
    instance.color[1] = color.g;
    instance.color[2] = color.b;
    instance.color[3] = color.a;
    return instance;
}

Instance Instance::depthOnly(const Mat4& modelViewProjection) {
    Instance instance{};
    std::memcpy(instance.matrix, glm::value_ptr(modelViewProjection), sizeof instance.matrix);
    return instance;
}

InstanceBuffer::~InstanceBuffer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void InstanceBuffer::upload(const std::vector<Instance>& instances) {
    if (!buffer_) glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
}

void InstanceBuffer::draw(const Meshes::Mesh& mesh, std::size_t first, std::size_t count) const {
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    std::size_t base = first * sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c) pointAt(kMatrix + c, 4, base + offsetof(Instance, matrix) + c * 4 * sizeof(float));
    for (GLuint c = 0; c < 3; ++c) pointAt(kNormal + c, 3, base + offsetof(Instance, normal) + c * 3 * sizeof(float));
    pointAt(kColor, 4, base + offsetof(Instance, color));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
}

} // namespace wm
