#pragma once

#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>

#include "backends/sdl/Matrices.h"
#include "backends/sdl/Meshes.h"

namespace wm {

// What the shaders read of each shape of an instanced draw (attributes 3 to 10).
struct Instance {
    float matrix[16]; // column-major: the model matrix, or model-view-projection for depth only
    float normal[9];  // column-major normal matrix
    float color[4];

    // A lit shape: its model matrix, the matching normal matrix and its colour.
    [[nodiscard]] static Instance lit(const Mat4& model, Color color);
    // A shape drawn into depth only, already in clip space.
    [[nodiscard]] static Instance depthOnly(const Mat4& modelViewProjection);
};

// The per-instance data of a pass in one GPU buffer, refilled every pass, and the
// instanced draws that read stretches of it.
class InstanceBuffer {
public:
    InstanceBuffer() = default;
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    void upload(const std::vector<Instance>& instances);
    // Draws `count` copies of the mesh, with the uploaded instances from `first` on.
    void draw(const Meshes::Mesh& mesh, std::size_t first, std::size_t count) const;

private:
    GLuint buffer_ = 0;
};

} // namespace wm
