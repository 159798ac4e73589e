#pragma once

#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>

#include "backends/sdl/Matrices.h"
#include "backends/sdl/Meshes.h"

namespace wm {

// What the shaders read of each shape of an instanced draw (attributes 3 to 12).
struct Instance {
    float matrix[16]; // column-major: the model matrix, or model-view-projection for depth only
    float normal[9];  // column-major normal matrix
    float color[4];
    float uvTransform[4]; // of its texture coordinates: repeats (x, y), then offset (x, y) within one repeat
    float fog[2];         // how far from the eye its fog starts and where it is whole

    // How a shape of the lit pass looks besides its place and colour.
    struct Look {
        Vec2 textureScale{1, 1};
        Vec2 textureOffset; // any size: the texture repeats, so only its part within one repeat is kept,
                            // which holds its precision however far it has scrolled
        Vec2 fog{0, 1};     // distances from the eye
    };
    // A shape of the lit pass: its model matrix, the matching normal matrix, its colour and look.
    [[nodiscard]] static Instance lit(const Mat4& model, Color color, const Look& look);
    // A shape drawn into depth only, already in clip space.
    [[nodiscard]] static Instance depthOnly(const Mat4& modelViewProjection);
};

// The per-instance data of every pass in one GPU buffer that lives as long as the
// renderer, and the instanced draws that read stretches of it. Each upload is written
// after the one before; when it would run past the end, the buffer's storage is
// orphaned (the driver keeps the old storage for the draws that still read it) and
// writing starts again at the front, so nothing waits for the GPU and nothing is
// allocated in a frame, except when a pass needs more than the buffer holds: then it
// grows to twice that.
class InstanceBuffer {
public:
    InstanceBuffer() = default;
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    // Writes the instances of a pass; the draws that follow read them.
    void upload(const std::vector<Instance>& instances);
    // Draws `count` copies of the mesh, with the last upload's instances from `first` on.
    void draw(const Meshes::Mesh& mesh, std::size_t first, std::size_t count) const;

private:
    void reserve(std::size_t instances);

    GLuint buffer_ = 0;
    std::size_t capacity_ = 0; // instances
    std::size_t next_ = 0;     // where the next upload starts
    std::size_t base_ = 0;     // where the last upload starts
};

} // namespace wm
