#pragma once

#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "backends/sdl/DrawBatches.h"
#include "backends/sdl/DrawList.h"
#include "backends/sdl/GraphicsQuality.h"
#include "backends/sdl/InstanceBuffer.h"
#include "backends/sdl/Meshes.h"
#include "backends/sdl/MsaaTarget.h"
#include "backends/sdl/RenderTarget.h"
#include "backends/sdl/ShadowMap.h"

namespace wm {

class Scene;
class Environment;
class ShaderProgram;
struct Shaders;
class TextureCache;

// Draws the 3D world of a scene from its active camera: the sky, the shapes of its
// mesh renderers lit by the sun of its Environment with ambient light and distance
// fog, and shadows (sun shadows or blobs under characters, by quality).
class Renderer {
public:
    Renderer(Shaders& shaders, TextureCache& textures) : shaders_(shaders), textures_(textures) {}

    void setQuality(int level) { quality_ = GraphicsQuality::forLevel(level); }
    [[nodiscard]] const GraphicsQuality& quality() const { return quality_; }

    // Draws into `target` (0: the window's framebuffer) of `width` x `height` pixels;
    // with no scene, just the sky. Below a `scale` of 1 the scene is drawn at that share
    // of the width and height, then scaled up onto the target with a bilinear filter (no
    // blocks, no halos), at the qualities that afford it with its edges smoothed too (a
    // stair step of the smaller picture would show enlarged); what is drawn over it
    // afterwards (the UI) keeps the target's full resolution.
    void draw(const Scene* scene, int width, int height, GLuint target, float scale = 1);

    // How many shapes the last frame drew, in how many draws of the lit and shadow
    // passes, and how many triangles all its passes drew (for the benchmark's report).
    [[nodiscard]] std::size_t drawnItems() const { return list_.opaque().size() + list_.transparent().size(); }
    [[nodiscard]] std::size_t drawCalls() const { return drawCalls_; }
    [[nodiscard]] std::size_t triangles() const { return triangles_; }

private:
    // The scene at `width` x `height` pixels into `target`, seen at `aspect`.
    void drawScene(const Scene* scene, int width, int height, float aspect, GLuint target);
    void upscale(GLuint target, int width, int height);
    struct Light {
        Mat4 viewProjection;
        bool active = false;
    };
    [[nodiscard]] Light shadowPass(const Environment& env, const ViewPoint& view, const Scene& scene);
    // The clouds stand where the wind has carried them by `gameTime`.
    void skyPass(const Environment& env, const ViewPoint& view, const Mat4& viewProjection, double gameTime);
    void useLit(const Environment& env, const ViewPoint& view, const Mat4& viewProjection, const Light& light);
    void opaquePass(const Environment& env, const ViewPoint& view, const Mat4& viewProjection, const Light& light);
    void transparentPass(const Environment& env, const ViewPoint& view, const Mat4& viewProjection, const Light& light);
    // Draws the items in batches of one instanced draw each.
    void drawLit(const Environment& env, const ViewPoint& view, std::span<const DrawList::Item> items,
                 DrawBatches::Order order);
    void drawBatch(const DrawBatches::Batch& batch);
    void blobPass(const Scene& scene, const Mat4& viewProjection);
    [[nodiscard]] Vec3 shadowFocus(const ViewPoint& view, const Scene& scene) const;

    Shaders& shaders_;
    TextureCache& textures_;
    ShaderProgram* lit_ = nullptr; // the lit program of this frame's passes (with or without shadows)
    Meshes meshes_;
    ShadowMap shadowMap_;
    MsaaTarget msaa_;
    RenderTarget scaled_; // the scene below full resolution, before it is scaled up
    DrawList list_;
    std::vector<DrawList::Item> nearCasters_;
    DrawBatches batches_;
    std::vector<Instance> instances_;
    InstanceBuffer instanceBuffer_;
    std::size_t drawCalls_ = 0;
    std::size_t triangles_ = 0;
    GraphicsQuality quality_ = GraphicsQuality::forLevel(1);
};

} // namespace wm
