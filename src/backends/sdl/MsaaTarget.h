#pragma once

#include "backends/sdl/RenderTarget.h"

namespace wm {

// A multisampled colour and depth framebuffer that the world is drawn into at high
// quality, then resolved onto the window. The resolve goes through a plain RGBA8
// framebuffer: OpenGL ES only resolves into the very same format, and the window's
// may differ.
class MsaaTarget {
public:
    // Binds the target at this size and sample count, (re)making it when they changed.
    // False when the driver cannot make it (drawing then goes to the window directly).
    bool begin(int width, int height, int samples);
    // Copies the resolved picture into framebuffer `target` (0: the window's) and binds that.
    void resolve(GLuint target);

private:
    RenderTarget multisampled_;
    RenderTarget resolved_;
    int samples_ = 0; // as asked, which may be more than the driver gives
};

} // namespace wm
