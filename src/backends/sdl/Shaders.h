#pragma once

#include "backends/sdl/ShaderProgram.h"

namespace wm {

// The game's shader programs, compiled once when the GL context exists.
//   lit     shapes in sunlight with ambient light, fog and the sun's shadow map, instanced
//           (each instance's model and normal matrix and colour: see InstanceBuffer)
//   sky     the sky dome: gradient, sun and clouds, drawn behind everything
//   depth   the shadow pass (depth only), instanced
//   blob    soft round shadows under characters
//   ui      canvas rectangles: colour or texture, rounded corners, borders, fill amounts
struct Shaders {
    Shaders();

    ShaderProgram lit;
    ShaderProgram sky;
    ShaderProgram depth;
    ShaderProgram blob;
    ShaderProgram ui;
};

} // namespace wm
