#pragma once

#include <GLES3/gl3.h>

namespace wm {

// A framebuffer of a fixed size with an RGBA8 colour renderbuffer and, when asked, a
// 24-bit depth one, multisampled when given more than one sample. Frames that are saved
// rather than shown (screenshots) are drawn into one, so that the picture has exactly the
// asked size whatever the window system does with the window; the multisampled world of
// high quality is another, and the world drawn below the screen's resolution a third: its
// colour is a texture, which the pass that scales it up onto the screen reads filtered.
class RenderTarget {
public:
    enum class Colour { Renderbuffer, Texture };

    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes it anew at this size; false, and empty, when the driver cannot. Leaves it bound.
    bool create(int width, int height, int samples, bool withDepth, Colour colour = Colour::Renderbuffer);
    // Binds it at this size, making it anew (single-sampled, with depth) only when the size
    // changed; false when the driver cannot make it.
    bool bindAt(int width, int height, Colour colour);
    void release();

    [[nodiscard]] GLuint framebuffer() const { return framebuffer_; }
    [[nodiscard]] GLuint texture() const { return texture_; } // 0 unless its colour is one
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    GLuint framebuffer_ = 0, color_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace wm
