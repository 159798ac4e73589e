#pragma once

#include "backends/sdl/ShaderProgram.h"

namespace wm {

class ProgramCache;

// The game's shader programs, made once when the GL context exists: from the binaries of
// `cache` where it has them, compiled otherwise.
//   lit     shapes in sunlight with ambient light, fog and the sun's shadow map, instanced
//           (each instance's model and normal matrix and colour: see InstanceBuffer)
//   sky     the sky dome: gradient, sun and clouds, drawn behind everything
//   depth   the shadow pass (depth only), instanced
//   blob    soft round shadows under characters
//   ui      canvas rectangles: colour or texture, rounded corners, borders, fill amounts
struct Shaders {
    explicit Shaders(const ProgramCache* cache = nullptr);

    static constexpr int kPrograms = 5;
    // How many of the programs came from the cache.
    [[nodiscard]] int fromCache() const;

    ShaderProgram lit;
    ShaderProgram sky;
    ShaderProgram depth;
    ShaderProgram blob;
    ShaderProgram ui;
};

} // namespace wm
