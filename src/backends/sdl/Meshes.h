#pragma once

#include <map>

#include <GLES3/gl3.h>

#include "platform/world/MeshRenderer.h"

namespace wm {

// GPU buffers of the shapes that MeshRenderer draws, built on first use. Round shapes
// get one mesh per number of segments around (see MeshDetail), capsules also one per
// height-to-width ratio (rounded to a tenth) so their ends stay round.
class Meshes {
public:
    struct Mesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };

    Meshes() = default;
    ~Meshes();
    Meshes(const Meshes&) = delete;
    Meshes& operator=(const Meshes&) = delete;

    // The mesh of a shape; `heightRatio` only matters for capsules, `segments` only for
    // round shapes (0 or more than the finest: the finest).
    [[nodiscard]] const Mesh& get(MeshShape shape, float heightRatio = 2.0f, int segments = 0);
    // Which mesh `get` gives: equal for shapes that share one.
    [[nodiscard]] static int keyOf(MeshShape shape, float heightRatio, int segments = 0);
    // Binds the mesh and draws it.
    static void draw(const Mesh& mesh);

private:
    std::map<int, Mesh> meshes_; // by keyOf
};

} // namespace wm
