#pragma once

#include <GLES3/gl3.h>

namespace wm {

// A colour and depth framebuffer of a fixed size that frames are drawn into when they
// are saved rather than shown (screenshots): the picture has exactly the asked size,
// whatever the window system does with the window.
class OffscreenTarget {
public:
    // False when the driver cannot make it.
    bool create(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget() = default;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    [[nodiscard]] GLuint framebuffer() const { return framebuffer_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace wm
