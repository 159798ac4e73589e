/*
 * Draws a frame with multisampling in two steps: begin binds the multisampled target, and after
 * the drawing resolve carries its colours to the destination. Call resolve only after a begin that
 * returned true.
 */
#include "backends/sdl/MsaaTarget.h"

#include <algorithm>

namespace wm {

bool MsaaTarget::begin(int width, int height, int samples) {
    bool made = multisampled_.framebuffer() && resolved_.framebuffer();
    // Compares with the count asked for, not given: if 8 are asked and the driver allows 4, the
    // next frame still matches and nothing is remade.
    if (!made || width != multisampled_.width() || height != multisampled_.height() || samples != samples_) {
        samples_ = 0;
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        int given = std::min(samples, static_cast<int>(most));
        if (given < 2 || !multisampled_.create(width, height, given, true) ||
            !resolved_.create(width, height, 0, false)) {
            multisampled_.release();
            resolved_.release();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
        samples_ = samples;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer());
    return true;
}

void MsaaTarget::resolve(GLuint target) {
    int width = multisampled_.width(), height = multisampled_.height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer());
    // A multisampled blit needs equal rectangles, so nothing is scaled. Depth is not copied.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

} // namespace wm
