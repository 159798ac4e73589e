/*
 * Keeps a cache of GPU meshes, each built and uploaded the first time its key is asked for and
 * freed with the cache. The key packs shape, segments and capsule ratio into one integer, and get
 * unpacks the rounded values from it to build the mesh. Building, drawing and destroying need a
 * current OpenGL context.
 */
#include "backends/sdl/Meshes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "backends/sdl/MeshDetail.h"
#include "backends/sdl/ShapeGeometry.h"

namespace wm {

namespace {
// Caps the tenths at 120, well below kShapeStride, so they cannot spill into the segments.
constexpr float kMaxCapsuleRatio = 12.0f;
// A key is (shape * kSegmentStride + segments) * kShapeStride + capsule ratio in tenths.
constexpr int kShapeStride = 1000;
// One more than the finest count, so segments from 0 to kFinest each have their own remainder.
constexpr int kSegmentStride = MeshDetail::kFinest + 1;

Meshes::Mesh upload(const ShapeGeometry& g) {
    Meshes::Mesh m;
    glGenVertexArrays(1, &m.vertexArray);
    // The vertex array must be bound before the index buffer, because it records that binding;
    // drawing later needs just the vertex array.
    glBindVertexArray(m.vertexArray);
    glGenBuffers(1, &m.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)), g.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint16_t)),
                 g.indices.data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(g.indices.size());
    return m;
}
} // namespace

Meshes::~Meshes() {
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
        glDeleteVertexArrays(1, &m.vertexArray);
    }
}

// A capsule of ratio 2.04 with 16 segments gets (shape * 25 + 16) * 1000 + 20. Inputs that a shape
// does not use count as 0, so they cannot split its cache entry.
int Meshes::keyOf(MeshShape shape, float heightRatio, int segments) {
    int tenths = 0;
    if (shape == MeshShape::Capsule)
        tenths = static_cast<int>(std::lround(std::clamp(heightRatio, 1.0f, kMaxCapsuleRatio) * 10));
    int around = 0;
    if (MeshDetail::isRound(shape))
        around = segments <= 0 || segments > MeshDetail::kFinest ? MeshDetail::kFinest : segments;
    return (static_cast<int>(shape) * kSegmentStride + around) * kShapeStride + tenths;
}

const Meshes::Mesh& Meshes::get(MeshShape shape, float heightRatio, int segments) {
    int key = keyOf(shape, heightRatio, segments);
    auto it = meshes_.find(key);
    if (it == meshes_.end()) {
        // Taken from the key, not the argument, so the mesh is the same whichever of the ratios
        // sharing it came first.
        float ratio = static_cast<float>(key % kShapeStride) / 10;
        int around = key / kShapeStride % kSegmentStride;
        it = meshes_.emplace(key, upload(buildShape(shape, ratio, around))).first;
    }
    // Map nodes stay in place, so the reference holds while later meshes are added.
    return it->second;
}

void Meshes::draw(const Mesh& mesh) {
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

} // namespace wm
