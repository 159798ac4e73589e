/*
 * Streams the data of instanced shapes through one GL buffer. lit() and depthOnly() fill records
 * on the CPU, upload() copies a pass's records into the buffer and notes their start in base_, and
 * draw() points the instance attributes there. Since base_ follows the latest upload, a pass has
 * to issue its draws before the next upload. The GL context must be current for these calls, and
 * for the destructor too.
 */
#include "backends/sdl/InstanceBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "backends/sdl/Platform.h"

namespace wm {

namespace {
// These locations have to agree with the shaders' inputs; a matrix takes one location per column.
constexpr GLuint kMatrix = 3; // four columns: 3 to 6
constexpr GLuint kNormal = 7; // three columns: 7 to 9
constexpr GLuint kColor = 10;
constexpr GLuint kUvTransform = 11;
constexpr GLuint kFog = 12;
// Enough for the passes of several frames of a large scene before the first orphaning.
constexpr std::size_t kFirstCapacity = 8192;

void pointAt(GLuint location, GLint size, std::size_t byteOffset) {
    glEnableVertexAttribArray(location);
    // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
    // The pointer is a byte offset into the buffer bound to GL_ARRAY_BUFFER at this moment, so
    // that binding must come first.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(Instance)),
                          reinterpret_cast<void*>(static_cast<std::uintptr_t>(byteOffset)));
}
} // namespace

Instance Instance::lit(const Mat4& model, Color color, const Look& look) {
    Instance instance{};
    std::memcpy(instance.matrix, glm::value_ptr(model), sizeof instance.matrix);
    glm::mat3 normal = normalMatrix(model);
    std::memcpy(instance.normal, glm::value_ptr(normal), sizeof instance.normal);
    instance.color[0] = color.r;
    instance.color[1] = color.g;
    instance.color[2] = color.b;
    instance.color[3] = color.a;
    instance.uvTransform[0] = look.textureScale.x;
    instance.uvTransform[1] = look.textureScale.y;
    // Keeps the part within one repeat, also for negative offsets: 12.25 becomes 0.25 and -0.25
    // becomes 0.75.
    instance.uvTransform[2] = look.textureOffset.x - std::floor(look.textureOffset.x);
    instance.uvTransform[3] = look.textureOffset.y - std::floor(look.textureOffset.y);
    instance.fog[0] = look.fog.x;
    instance.fog[1] = look.fog.y;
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

void InstanceBuffer::reserve(std::size_t instances) {
    if (!buffer_) glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The capacity never shrinks; passing it unchanged gives the buffer fresh storage of the same
    // size.
    capacity_ = std::max(capacity_, instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
    next_ = 0;
}

void InstanceBuffer::upload(const std::vector<Instance>& instances) {
    std::size_t count = instances.size();
    // A first upload of 5000 makes room for 10000; a second of 6000 would end at 11000, so it
    // orphans and starts at 0.
    if (count > capacity_) reserve(std::max<std::size_t>(kFirstCapacity, 2 * count));
    else if (next_ + count > capacity_) reserve(capacity_); // orphan: the draws before keep the old storage
    else glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    base_ = next_;
    next_ += count;
    // glMapBufferRange rejects a length of zero.
    if (count == 0) return;
    auto offset = static_cast<GLintptr>(base_ * sizeof(Instance));
    auto bytes = static_cast<GLsizeiptr>(count * sizeof(Instance));
    // Nothing drawn so far reads this stretch: no need to wait for the GPU.
    if (platform::kMapsBuffers) {
        // Unsynchronized mapping skips GL's own waiting, so it relies on next_ only moving forward
        // until the storage is replaced.
        void* target = glMapBufferRange(GL_ARRAY_BUFFER, offset, bytes,
                                        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
        if (target) {
            std::memcpy(target, instances.data(), static_cast<std::size_t>(bytes));
            if (glUnmapBuffer(GL_ARRAY_BUFFER)) return;
        }
    }
    // A driver that cannot map the buffer (or lost the mapping), and WebGL, take a copy.
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, instances.data());
}

void InstanceBuffer::draw(const Meshes::Mesh& mesh, std::size_t first, std::size_t count) const {
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The start goes into the attribute offsets, as the draw call takes no first instance. A
    // record is 35 floats, 140 bytes, so base_ 100 and `first` 5 start at byte 14700.
    std::size_t base = (base_ + first) * sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c) pointAt(kMatrix + c, 4, base + offsetof(Instance, matrix) + c * 4 * sizeof(float));
    for (GLuint c = 0; c < 3; ++c) pointAt(kNormal + c, 3, base + offsetof(Instance, normal) + c * 3 * sizeof(float));
    pointAt(kColor, 4, base + offsetof(Instance, color));
    pointAt(kUvTransform, 4, base + offsetof(Instance, uvTransform));
    pointAt(kFog, 2, base + offsetof(Instance, fog));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
}

} // namespace wm
