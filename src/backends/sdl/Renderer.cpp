/*
 * Draws one frame of a scene, at full size or into a smaller target that is then stretched over
 * the screen. drawScene sets the order: the draw list is built first, the shadow pass renders its
 * casters from the sun, and then the opaque, sky, blob and transparent passes share one
 * framebuffer. The Light that shadowPass returns tells the later passes whether a shadow map
 * exists. Shadow and lit passes reuse the same batches, instance list and instance buffer, so each
 * has to finish drawing before the next fills them. GL state carries over between passes, so each
 * sets what it depends on.
 */
#include "backends/sdl/Renderer.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/MeshDetail.h"
#include "backends/sdl/Shaders.h"
#include "backends/sdl/TextureCache.h"
#include "platform/core/GameClock.h"
#include "platform/core/Scene.h"
#include "platform/world/Camera.h"
#include "platform/world/Environment.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {

// Drops alpha; the scale lets a light's intensity push the channels past 1.
Vec3 rgb(Color c, float scale = 1.0f) { return {c.r * scale, c.g * scale, c.b * scale}; }

// The fog of a shape: the scene's, pulled in to how far the shape is drawn so that it
// does not pop out of view there. The draw distance of the quality bounds the pull, so
// that the layers drawn nearer than it (flowers, fences) keep the fog of the land around
// them, while those drawn further (trees, the skyline, the ground) keep theirs further out.
Vec2 fogRange(const Environment& env, float drawnTo) {
    // With fogEnd 300 and a shape drawn to 200, the fog is full at 190 and starts at 95 or nearer.
    // The last 5 percent is thus wholly fogged, and the end stays at least 1 beyond the start so
    // that the range never shrinks to nothing.
    float end = std::min(env.fogEnd, drawnTo * 0.95f);
    float start = std::min(env.fogStart, end * 0.5f);
    return {start, std::max(end, start + 1.0f)};
}

} // namespace

// The aspect comes from the full size, so rounding the smaller one does not distort the picture.
// At 1920 x 1080 and scale 0.75 the world is drawn at 1440 x 810 and stretched. Scale 1, a size
// too small to shrink, or a target the driver refuses all lead to drawing straight into the given
// framebuffer.
void Renderer::draw(const Scene* scene, int width, int height, GLuint target, float scale) {
    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    scale = std::clamp(scale, 0.25f, 1.0f);
    int drawnWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    int drawnHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (drawnWidth >= width || drawnHeight >= height ||
        !scaled_.bindAt(drawnWidth, drawnHeight, RenderTarget::Colour::Texture)) {
        drawScene(scene, width, height, aspect, target);
        return;
    }
    drawScene(scene, drawnWidth, drawnHeight, aspect, scaled_.framebuffer());
    upscale(target, width, height);
}

void Renderer::upscale(GLuint target, int width, int height) {
    if (!quality_.smoothUpscale) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled_.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, scaled_.width(), scaled_.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        // The blit left the read and draw bindings apart; this joins them on the target again for
        // whatever draws next.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    auto& program = shaders_.upscale;
    program.use();
    program.set("uScene", 0);
    program.set("uTexel",
                Vec2{1.0f / static_cast<float>(scaled_.width()), 1.0f / static_cast<float>(scaled_.height())});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scaled_.texture());
    // No vertex buffer is bound: the shader has only the vertex index to place the three corners
    // of a triangle over the screen.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::drawScene(const Scene* scene, int width, int height, float aspect, GLuint target) {
    static const Environment kDefaults;
    const Environment* env = scene ? Environment::of(*scene) : nullptr;
    if (!env) env = &kDefaults;
    const Camera* camera = scene ? Camera::active(*scene) : nullptr;
    ViewPoint view = ViewPoint::of(camera, aspect);
    // Has to be set before list_.build receives the view. It is the height actually drawn, so a
    // scaled-down picture counts its own pixels, not the screen's.
    view.pixelsHigh = static_cast<float>(std::max(height, 1));
    Mat4 viewProjection = view.projection() * view.viewMatrix();

    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW); // see Matrices.h: the world is left-handed
    // Reset ahead of the shadow pass, so the totals include the batches drawn into the shadow map.
    drawCalls_ = 0;
    triangles_ = 0;
    Light light;
    if (scene) {
        // The shadow pass reads its casters from this list, so the build comes first.
        list_.build(*scene, camera, view);
        light = shadowPass(*env, view, *scene);
    }
    // Chosen after the shadow pass, which draws into a framebuffer of its own. Without
    // multisampling, or when the driver refuses it, the passes go directly to the target.
    bool multisampled = quality_.samples > 0 && msaa_.begin(width, height, quality_.samples);
    if (!multisampled) glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    // Colour needs no clearing, as the sky covers each pixel that no opaque shape has filled.
    glClear(GL_DEPTH_BUFFER_BIT);
    // Opaque shapes first, near to far, then the sky only where none was drawn, then
    // the see-through things over both.
    if (scene) opaquePass(*env, view, viewProjection, light);
    skyPass(*env, view, viewProjection, scene ? scene->clock().gameTime() : 0.0);
    if (scene) {
        // Blobs stand in for the shadow map when there is none. They blend over the finished
        // ground and come before the see-through shapes.
        if (!light.active) blobPass(*scene, viewProjection);
        transparentPass(*env, view, viewProjection, light);
    }
    if (multisampled) msaa_.resolve(target);
    glBindVertexArray(0);
}

// Places the shadowed square mostly ahead of the camera. With a range of 50 and a level view, its
// middle is 30 ahead, so along the view it spans about 20 behind to 80 ahead when the sun is
// overhead.
Vec3 Renderer::shadowFocus(const ViewPoint& view, const Scene& scene) const {
    // The middle of what the camera sees near the ground.
    Vec3 focus = view.eye + view.forward * (quality_.shadowRange * 0.6f);
    focus.y = PhysicsWorld::of(scene).groundHeight(focus.x, focus.z, view.eye.y);
    return focus;
}

// Renders the casters' depth as seen from the sun and returns the matrix that the lit shaders look
// it up with. A map size of 0 or less returns an inactive Light, which switches the later passes
// to unshadowed shaders and blobs.
Renderer::Light Renderer::shadowPass(const Environment& env, const ViewPoint& view, const Scene& scene) {
    Light light;
    if (quality_.shadowMapSize <= 0) return light;
    Vec3 sun = env.sunDirection();
    // A sun almost straight overhead is parallel to the usual up vector and would leave the
    // rotation undefined, hence the other axis.
    Quat facing = Quat::lookRotation(-sun, std::abs(sun.y) > 0.99f ? Vec3::forward() : Vec3::up());
    Vec3 right = facing.right(), up = facing.up(), forward = facing.forward();
    float range = quality_.shadowRange;
    // Snap the focus to whole shadow texels so that edges do not crawl as the camera moves.
    Vec3 focus = shadowFocus(view, scene);
    float texel = 2 * range / static_cast<float>(quality_.shadowMapSize);
    // With a range of 50 and a map of 1000 texels, a texel is 0.1 wide and 3.27 snaps to 3.2.
    // Depth along the light needs no snapping, since it does not move the texel grid.
    float fx = std::floor(focus.dot(right) / texel) * texel, fy = std::floor(focus.dot(up) / texel) * texel;
    float fz = focus.dot(forward);
    Vec3 snapped = right * fx + up * fy + forward * fz;
    // The near and far planes at 1 and 300 then take in casters from 149 before the focus to 150
    // beyond it.
    Vec3 eye = snapped - forward * 150.0f;
    light.viewProjection = glm::orthoLH_NO(-range, range, -range, range, 1.0f, 300.0f) * viewMatrix(eye, up, forward);
    light.active = true;

    shadowMap_.begin(quality_.shadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Only faces turned away from the sun are stored, and the polygon offset pushes them a little
    // deeper, which keeps lit surfaces from shadowing themselves.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    shaders_.depth.use();
    // The corners of the square lie about 1.41 ranges from its middle, so 1.5 reaches past them.
    float reach = range * 1.5f;
    nearCasters_.clear();
    // Round casters get the detail of their outline's size in shadow texels.
    float texelsPerUnit = static_cast<float>(quality_.shadowMapSize) / (2 * range);
    for (const auto& item : list_.casters()) {
        if (distance(item.centre, snapped) - item.radius > reach) continue;
        DrawList::Item& near = nearCasters_.emplace_back(item);
        // The item is a copy, so its detail can differ from what the camera sees. With a 2048 map
        // and a range of 64 there are 16 texels to a unit: an outline of 0.5 is 8 texels, and 12
        // segments is the first level within half a texel.
        near.segments = MeshDetail::segmentsFor(item.renderer->mesh, item.outline * texelsPerUnit);
    }
    // Depth alone does not care about order or texture.
    batches_.build(nearCasters_, DrawBatches::Order::Grouped, false);
    instances_.clear();
    for (const DrawList::Item* item : batches_.items())
        instances_.push_back(Instance::depthOnly(light.viewProjection * item->model));
    instanceBuffer_.upload(instances_);
    for (const auto& batch : batches_.batches()) drawBatch(batch);
    glFrontFace(GL_CW);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    return light;
}

void Renderer::skyPass(const Environment& env, const ViewPoint& view, const Mat4& viewProjection, double gameTime) {
    // At the far plane: it fills only what the opaque shapes left empty.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth equals the far plane's, so a plain less-than test would reject the sky
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE); // one triangle over the whole screen, either way round
    auto& program = shaders_.sky;
    program.use();
    program.set("uInverseViewProjection", glm::inverse(viewProjection));
    program.set("uCameraPosition", view.eye);
    program.set("uSunDirection", env.sunDirection());
    program.set("uSunColor", rgb(env.sunColor, env.sunIntensity));
    program.set("uZenith", rgb(env.skyColor));
    program.set("uHorizon", rgb(env.horizonColor));
    program.set("uFogColor", rgb(env.horizonColor));
    program.set("uClouds", std::clamp(env.clouds, 0.0f, 1.0f));
    program.set("uCloudOffset", env.cloudDrift * static_cast<float>(gameTime));
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++triangles_;
}

// Selects the program that drawLit then fills per batch, so it must run before it. Texture unit 0
// is left active because drawLit binds each batch's texture there, while unit 1 holds the shadow
// map.
void Renderer::useLit(const Environment& env, const ViewPoint& view, const Mat4& viewProjection, const Light& light) {
    lit_ = light.active ? &shaders_.lit : &shaders_.litUnshadowed;
    auto& program = *lit_;
    program.use();
    program.set("uViewProjection", viewProjection);
    program.set("uLightViewProjection", light.viewProjection);
    program.set("uSunDirection", env.sunDirection());
    program.set("uSunColor", rgb(env.sunColor, env.sunIntensity));
    program.set("uSkyAmbient", rgb(env.ambientSkyColor));
    program.set("uGroundAmbient", rgb(env.ambientGroundColor));
    program.set("uCameraPosition", view.eye);
    program.set("uFogColor", rgb(env.horizonColor));
    program.set("uShadowMode", light.active ? (quality_.softShadows ? 2 : 1) : 0);
    program.set("uShadowTexel", light.active ? 1.0f / static_cast<float>(quality_.shadowMapSize) : 0.0f);
    // One shadow texel on the ground: how far off a surface its shadow is looked up.
    program.set("uShadowNormalOffset",
                light.active ? 2 * quality_.shadowRange / static_cast<float>(quality_.shadowMapSize) : 0.0f);
    program.set("uTexture", 0);
    program.set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, light.active ? shadowMap_.texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky pass turned culling off, and the transparent pass comes after it.
    glEnable(GL_CULL_FACE);
}

void Renderer::opaquePass(const Environment& env, const ViewPoint& view, const Mat4& viewProjection,
                          const Light& light) {
    useLit(env, view, viewProjection, light);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The depth test makes the order of opaque shapes matter only for speed: batches
    // keep it roughly near to far.
    drawLit(env, view, list_.opaque(), DrawBatches::Order::Grouped);
}

void Renderer::transparentPass(const Environment& env, const ViewPoint& view, const Mat4& viewProjection,
                               const Light& light) {
    if (list_.transparent().empty()) return;
    useLit(env, view, viewProjection, light);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through shapes are still hidden by opaque ones but do not hide each other. Their
    // blending depends on order, so the batches must keep the list's order.
    glDepthMask(GL_FALSE);
    drawLit(env, view, list_.transparent(), DrawBatches::Order::Kept);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::drawLit(const Environment& env, const ViewPoint& view, std::span<const DrawList::Item> items,
                       DrawBatches::Order order) {
    batches_.build(items, order, true);
    // Instances are written in the order of batches_.items(), which is what each batch's first and
    // count index into.
    instances_.clear();
    float drawDistance = std::min(quality_.drawDistance, view.farClip);
    for (const DrawList::Item* item : batches_.items()) {
        const MeshRenderer& r = *item->renderer;
        // A shape that reaches 60 under a draw distance of 150 is fogged as if drawn to 150; one
        // that reaches 400 uses 400.
        Instance::Look look{r.mainTextureScale, r.mainTextureOffset,
                            fogRange(env, std::max(item->reach, drawDistance))};
        Color color = r.color;
        color.a *= item->alpha;
        instances_.push_back(Instance::lit(item->model, color, look));
    }
    instanceBuffer_.upload(instances_);
    auto& program = *lit_;
    for (const auto& batch : batches_.batches()) {
        const MeshRenderer& mesh = *batch.lead->renderer;
        // Flat ground gets more of the grass-like colour variation than objects; a texture
        // brings its own detail.
        const Texture* texture = textures_.get(mesh.texture);
        program.set("uDetail", texture ? 0.0f : mesh.mesh == MeshShape::Plane ? 1.0f : 0.2f);
        program.set("uTextured", texture ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->id : 0);
        drawBatch(batch);
    }
    glFrontFace(GL_CW);
}

void Renderer::drawBatch(const DrawBatches::Batch& batch) {
    // Mirroring reverses the winding on screen, so the front face flips with it. The lead speaks
    // for the whole batch, in its mesh as well as its winding.
    glFrontFace(batch.lead->mirrored ? GL_CCW : GL_CW);
    const Meshes::Mesh& mesh = meshes_.get(batch.lead->renderer->mesh, batch.lead->heightRatio, batch.lead->segments);
    instanceBuffer_.draw(mesh, batch.first, batch.count);
    ++drawCalls_;
    triangles_ += static_cast<std::size_t>(mesh.indexCount / 3) * batch.count;
}

void Renderer::blobPass(const Scene& scene, const Mat4& viewProjection) {
    if (list_.characters().empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The negative offset pulls the blob toward the viewer, and together with the 0.02 lift below
    // it keeps the blob from flickering against the ground it lies on.
    glPolygonOffset(-2.0f, -4.0f);
    auto& program = shaders_.blob;
    program.use();
    program.set("uStrength", 0.55f);
    const auto& plane = meshes_.get(MeshShape::Plane);
    for (const auto& c : list_.characters()) {
        float ground = PhysicsWorld::of(scene).groundHeight(c.feet.x, c.feet.z, c.feet.y + 0.5f);
        if (c.feet.y - ground > 3.0f) continue; // in the air: no shadow
        Vec3 at{c.feet.x, ground + 0.02f, c.feet.z};
        // The blob is a little wider than the character: a radius of 0.5 gives a plane scaled to
        // 1.1.
        float size = c.radius * 2.2f;
        program.set("uModelViewProjection", viewProjection * trs(at, Quat::identity(), {size, 1, size}));
        Meshes::draw(plane);
        triangles_ += static_cast<std::size_t>(plane.indexCount / 3);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace wm
