#pragma once

#include <GLES3/gl3.h>

namespace wm {

// The world drawn below the screen's resolution: a framebuffer with a depth buffer whose
// colour is a texture, which the pass that scales it up onto the screen reads filtered.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds it at this size, (re)making it when the size changed. False when the driver
    // cannot make it (the world is then drawn at full resolution).
    bool begin(int width, int height);

    [[nodiscard]] GLuint framebuffer() const { return framebuffer_; }
    [[nodiscard]] GLuint texture() const { return texture_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    void release();

    GLuint framebuffer_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace wm
