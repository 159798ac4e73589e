/*
 * Turns a scene and a view into the lists a frame is drawn from. A build empties the lists,
 * derives the six view planes, walks the object tree once from its roots and then sorts what it
 * gathered. The walk hands the world matrix, the current character and the leave to fade down to
 * the children. Fade alphas carry over between builds and move one step in each, so a second build
 * in a frame would double the fading speed. Items hold plain pointers to the scene's renderers and
 * must not outlive them.
 */
#include "backends/sdl/DrawList.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "backends/sdl/MeshDetail.h"
#include "platform/core/Scene.h"
#include "platform/world/Camera.h"
#include "platform/world/FreeLookCamera.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/NavAgent.h"
#include "platform/world/ProceduralGait.h"

namespace wm {

namespace {
constexpr float kOpaque = 0.999f;
constexpr float kFadeStep = 0.15f;      // of the way between opaque and faded, per frame
constexpr float kSightlineWidth = 0.6f; // how near the line from the eye to its character fades a shape
constexpr float kBesideEye = 1.2f;      // and how near the eye itself

// Whether the segment from `a` to `b` passes within `reach` of the shape drawn with
// `model` (its unit box, flat for a plane, grown by `reach` along each of its axes).
bool passesNear(const Mat4& model, bool flat, Vec3 a, Vec3 b, float reach) {
    // A matrix with next to no volume cannot be inverted, so its shape counts as not near.
    if (std::abs(glm::determinant(glm::mat3(model))) < 1e-9f) return false;
    Mat4 local = glm::inverse(model);
    glm::vec4 from = local * glm::vec4(a.x, a.y, a.z, 1), to = local * glm::vec4(b.x, b.y, b.z, 1);
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // The reach is divided by the axis's world length to bring it into local units. For an
        // axis 2 long and a reach of 0.6, half is 0.5 + 0.3 = 0.8, or 1.6 in the world: 1 of shape
        // and 0.6 beyond.
        float half = (flat && axis == 1 ? 0.0f : 0.5f) + reach / column(model, axis).length();
        float start = from[axis], way = to[axis] - from[axis];
        // Parallel to this pair of faces, the segment is between them throughout or not at all.
        // When both ends are the same point, each axis comes here and the test becomes point in
        // box.
        if (std::abs(way) < 1e-9f) {
            if (std::abs(start) > half) return false;
            continue;
        }
        float t0 = (-half - start) / way, t1 = (half - start) / way;
        // The stretch from enter to leave is the part of the segment inside the faces tested so
        // far; t0 and t1 swap order when the segment runs backwards along the axis.
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
        if (enter > leave) return false;
    }
    return true;
}

// Distance from `p` to the segment from `a` to `b`.
float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float length2 = ab.dot(ab);
    float t = length2 > 0 ? std::clamp((p - a).dot(ab) / length2, 0.0f, 1.0f) : 0.0f;
    return distance(p, a + ab * t);
}

const FreeLookCamera* followCameraOf(const Camera* camera) {
    // The nearest active follow camera wins, starting at the camera's own object and climbing to
    // the root.
    for (const GameObject* o = camera ? &camera->gameObject() : nullptr; o; o = o->parent())
        if (auto* follow = o->getComponent<FreeLookCamera>(); follow && follow->isActiveAndEnabled()) return follow;
    return nullptr;
}

// The upper-left 3 x 3 of a matrix has a negative determinant.
bool mirrored(const Mat4& m) { return column(m, 0).cross(column(m, 1)).dot(column(m, 2)) < 0; }
} // namespace

ViewPoint ViewPoint::of(const Camera* camera, float aspect) {
    ViewPoint v;
    v.aspect = aspect;
    if (!camera) {
        v.eye = {0, 2, -10};
        v.right = Vec3::right();
        v.up = Vec3::up();
        v.forward = Vec3::forward();
        return v;
    }
    const GameObject& o = camera->gameObject();
    Quat r = o.rotation();
    v.eye = o.position();
    v.right = r.right();
    v.up = r.up();
    v.forward = r.forward();
    // The limits keep the projection finite: the tangent of half the angle stays above zero and
    // the far plane stays beyond the near one.
    v.fieldOfView = std::clamp(camera->fieldOfView, 1.0f, 179.0f);
    v.nearClip = std::max(0.01f, camera->nearClip);
    v.farClip = std::max(v.nearClip + 0.1f, camera->farClip);
    return v;
}

float ViewPoint::pixelsPerUnit(float distance) const {
    // At 90 degrees and distance 10, half the picture spans 10 units, so 720 pixels give 360 / 10
    // = 36 per unit. The near clip stands in for smaller distances, which avoids dividing by zero.
    float halfHeight = std::tan(fieldOfView * kDegToRad * 0.5f) * std::max(distance, nearClip);
    return pixelsHigh * 0.5f / halfHeight;
}

bool isCharacter(const GameObject& object) {
    return object.getComponent<ProceduralGait>() || object.getComponent<LocomotionController>() ||
           object.getComponent<NavAgent>();
}

bool DrawList::Frustum::sees(Vec3 c, float radius) const {
    for (const auto& p : planes)
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    return true;
}

void DrawList::build(const Scene& scene, const Camera* camera, const ViewPoint& view) {
    camera_ = camera;
    view_ = view;
    opaque_.clear();
    transparent_.clear();
    casters_.clear();
    characters_.clear();
    characterExtent_.clear();
    Mat4 clip = view.projection() * view.viewMatrix();
    for (int i = 0; i < 3; ++i)
        for (int side = 0; side < 2; ++side) {
            float* p = frustum_.planes[i * 2 + side];
            float sign = side == 0 ? 1.0f : -1.0f;
            // The matrix is indexed column first, so this adds row i to the w row or subtracts it,
            // giving a plane that is positive inside the view.
            for (int k = 0; k < 4; ++k) p[k] = clip[k][3] + sign * clip[k][i];
            // With unit normals, a plane yields a true distance that sees() can compare with a
            // radius.
            float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            for (int k = 0; k < 4; ++k) p[k] /= length;
        }
    // The alphas are keyed by renderer address, which means nothing in another scene.
    if (scene_ != &scene) faded_.clear();
    scene_ = &scene;
    fadedNext_.clear();
    const FreeLookCamera* follow = followCameraOf(camera);
    sightline_.reset();
    if (auto point = follow ? follow->lookPoint() : std::nullopt) sightline_ = Sightline{view.eye, *point};
    // The followed character is exempt by its whole root tree. Without a sightline nothing fades,
    // and shapes still faded turn opaque at once.
    for (const GameObject* root : scene.roots()) visit(*root, Mat4(1.0f), -1, sightline_ && !follow->isOfTarget(*root));
    faded_.swap(fadedNext_);
    // The radii wait until the walk has measured every mesh below each character.
    for (std::size_t i = 0; i < characters_.size(); ++i)
        characters_[i].radius = std::clamp(characterExtent_[i], 0.3f, 3.0f);
    // Near to far, so that the depth test spares hidden pixels their shading.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void DrawList::visit(const GameObject& object, const Mat4& parent, int character, bool fades) {
    if (!object.activeSelf() || object.destroyed()) return;
    const Transform& t = object.transform();
    Mat4 world = parent * trs(t.localPosition, t.localRotation, t.localScale);
    if (isCharacter(object)) {
        character = static_cast<int>(characters_.size());
        characters_.push_back({column(world, 3), 0});
        characterExtent_.push_back(0);
    }
    for (const auto& c : object.components()) {
        auto* mesh = dynamic_cast<const MeshRenderer*>(c.get());
        if (!mesh || !mesh->enabled()) continue;
        Vec3 sx = column(world, 0), sy = column(world, 1), sz = column(world, 2);
        float width = std::max(sx.length(), sz.length());
        // The radius is half the box's diagonal: a scale of 2, 2, 1 gives 0.5 * 3 = 1.5.
        Item item{mesh,
                  world,
                  column(world, 3),
                  0.5f * std::sqrt(sx.dot(sx) + sy.dot(sy) + sz.dot(sz)),
                  0,
                  width > 1e-6f ? sy.length() / width : 1.0f,
                  mesh->color.a < kOpaque,
                  mirrored(world)};
        item.distance = std::max(0.0f, distance(item.centre, view_.eye) - item.radius);
        item.outline = MeshDetail::outlineRadius(mesh->mesh, {sx.length(), sy.length(), sz.length()});
        item.segments = MeshDetail::segmentsFor(mesh->mesh, item.outline * view_.pixelsPerUnit(item.distance));
        // Copied before fading and culling, so the caster stays opaque and is kept when out of
        // view.
        if (!item.transparent && mesh->castShadows) casters_.push_back(item);
        if (fades) fade(item);
        if (character >= 0) {
            Vec3 d = item.centre - characters_[static_cast<std::size_t>(character)].feet;
            // Only the horizontal offset counts: a mesh 0.4 from the feet with radius 0.5 reaches
            // 0.65.
            float reach = std::sqrt(d.x * d.x + d.z * d.z) + item.radius * 0.5f;
            auto& extent = characterExtent_[static_cast<std::size_t>(character)];
            extent = std::max(extent, reach);
        }
        auto layer = static_cast<std::size_t>(object.layer);
        float own = camera_ && object.layer >= 0 && layer < camera_->layerCullDistances.size()
                        ? camera_->layerCullDistances[layer]
                        : 0.0f;
        item.reach = own > 0 ? std::min(own, view_.farClip) : view_.farClip;
        if (item.distance > item.reach || !frustum_.sees(item.centre, item.radius)) continue;
        (item.transparent ? transparent_ : opaque_).push_back(item);
    }
    for (const GameObject* child : object.children()) visit(*child, world, character, fades);
}

void DrawList::fade(Item& item) {
    const Sightline& line = *sightline_;
    bool flat = item.renderer->mesh == MeshShape::Plane;
    // The cheap sphere distance is checked before the box test, which needs a matrix inverse.
    bool between = (distanceToSegment(item.centre, line.from, line.to) <= item.radius + kSightlineWidth &&
                    passesNear(item.model, flat, line.from, line.to, kSightlineWidth)) ||
                   (distance(item.centre, line.from) <= item.radius + kBesideEye &&
                    passesNear(item.model, flat, line.from, line.from, kBesideEye));
    auto was = faded_.find(item.renderer);
    float alpha = was == faded_.end() ? 1.0f : was->second;
    // From opaque, alpha goes 0.85, 0.7, 0.55, 0.4 and then stops at 0.3.
    alpha = between ? std::max(kFadedAlpha, alpha - kFadeStep) : std::min(1.0f, alpha + kFadeStep);
    // A fully opaque shape gets no entry, so the map holds just the shapes still fading.
    if (alpha >= 1) return;
    fadedNext_[item.renderer] = alpha;
    item.alpha = alpha;
    item.transparent = true;
}

} // namespace wm
