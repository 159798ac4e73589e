#pragma once

#include <GLES3/gl3.h>

namespace wm {

// A multisampled colour and depth framebuffer that the world is drawn into at high
// quality, then resolved onto the window. The resolve goes through a plain RGBA8
// framebuffer: OpenGL ES only resolves into the very same format, and the window's
// may differ.
class MsaaTarget {
public:
    MsaaTarget() = default;
    ~MsaaTarget();
    MsaaTarget(const MsaaTarget&) = delete;
    MsaaTarget& operator=(const MsaaTarget&) = delete;

    // Binds the target at this size and sample count, (re)making it when they changed.
    // False when the driver cannot make it (drawing then goes to the window directly).
    bool begin(int width, int height, int samples);
    // Copies the resolved picture into framebuffer `target` (0: the window's) and binds that.
    void resolve(GLuint target);

private:
    void release();
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint resolved_ = 0; // single-sampled framebuffer
    GLuint resolvedColor_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

} // namespace wm
