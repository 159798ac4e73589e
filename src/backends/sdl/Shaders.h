#pragma once

#include "backends/sdl/ShaderProgram.h"

namespace wm {

class ProgramCache;

// The game's shader programs, made once when the GL context exists: from the binaries of
// `cache` where it has them, compiled otherwise.
//   lit     shapes in sunlight with ambient light, fog and the sun's shadow map, instanced
//           (each instance's model and normal matrix and colour: see InstanceBuffer)
//   litUnshadowed  the same without any of the shadow map's work, for the quality that
//           draws blob shadows (a cheaper pixel)
//   sky     the sky dome: gradient, sun and clouds, drawn behind everything
//   depth   the shadow pass (depth only), instanced
//   blob    soft round shadows under characters
//   ui      canvas rectangles: colour or texture, rounded corners, borders, fill amounts
//   uiPlain the inside of a canvas rectangle and texts: colour and texture alone (a cheaper pixel)
//   upscale the world drawn below the screen's resolution, scaled up onto it, edges smoothed
struct Shaders {
    explicit Shaders(const ProgramCache* cache = nullptr);

    static constexpr int kPrograms = 8;
    // How many of the programs came from the cache.
    [[nodiscard]] int fromCache() const;

    ShaderProgram lit;
    ShaderProgram litUnshadowed;
    ShaderProgram sky;
    ShaderProgram depth;
    ShaderProgram blob;
    ShaderProgram ui;
    ShaderProgram uiPlain;
    ShaderProgram upscale;
};

} // namespace wm
