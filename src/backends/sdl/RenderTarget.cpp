/*
 * Owns the GL objects behind one framebuffer and rebuilds them together whenever a new size is
 * wanted. create starts from release, attaches a colour and perhaps a depth buffer, and notes the
 * size only once the driver calls the result complete. bindAt relies on that noted size to reuse
 * the framebuffer from frame to frame.
 */
#include "backends/sdl/RenderTarget.h"

namespace wm {

namespace {
GLuint renderbuffer(GLenum format, int width, int height, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return id;
}

GLuint filteredTexture(int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}
} // namespace

RenderTarget::~RenderTarget() { release(); }

// Zeroing the ids and the size makes a second call harmless and makes the next bindAt build
// afresh. The GL context must still be current, in the destructor too.
void RenderTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = texture_ = depth_ = 0;
    width_ = height_ = 0;
}

// The samples count reaches renderbuffers only. Pass 1 with Colour::Texture, because the texture
// has a single sample and all attachments must agree for the framebuffer to be complete.
bool RenderTarget::create(int width, int height, int samples, bool withDepth, Colour colour) {
    release();
    if (colour == Colour::Texture) texture_ = filteredTexture(width, height);
    else color_ = renderbuffer(GL_RGBA8, width, height, samples);
    if (withDepth) depth_ = renderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (texture_) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    else glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    if (withDepth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Releasing leaves framebuffer_ at 0, so a later bindAt tries again instead of binding a
        // broken target.
        release();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

// Only the size is compared, not the kind of colour, so one target should be asked for the same
// kind each time.
bool RenderTarget::bindAt(int width, int height, Colour colour) {
    if (framebuffer_ && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    return create(width, height, 1, true, colour);
}

} // namespace wm
