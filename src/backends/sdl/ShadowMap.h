#pragma once

#include <GLES3/gl3.h>

namespace wm {

// The sun's depth texture and the framebuffer that renders into it.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes the map `size` pixels square (a no-op when it already is) and binds it for drawing.
    void begin(int size);
    [[nodiscard]] GLuint texture() const { return texture_; }
    [[nodiscard]] int size() const { return size_; }

private:
    void release();
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
};

} // namespace wm
