#include "platform/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace wm {

namespace {
// Half the view's height and width at one unit in front of the camera.
Vec2 halfViewAtUnitDistance(float fieldOfView, Vec2 canvasSize) {
    float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
    float aspect = canvasSize.y > 0 ? canvasSize.x / canvasSize.y : 1.0f;
    return {tanHalf * aspect, tanHalf};
}
} // namespace

void Camera::setLayerCullDistances(std::vector<float> distances) {
    distances.resize(kLayers, 0.0f);
    layerCullDistances = std::move(distances);
}

float Camera::cullDistance(int layer) const {
    // The list is a public field and may have another length than kLayers, so the index is checked
    // against its real size.
    if (layer < 0 || static_cast<std::size_t>(layer) >= layerCullDistances.size()) return farClip;
    float d = layerCullDistances[static_cast<std::size_t>(layer)];
    return d > 0 ? std::min(d, farClip) : farClip;
}

Camera::Ray Camera::canvasPointToRay(Vec2 point, Vec2 canvasSize) const {
    Vec2 half = halfViewAtUnitDistance(fieldOfView, canvasSize);
    // Runs from -1 at the left edge to 1 at the right: x = 600 on a canvas 800 wide gives 0.5.
    float ndcX = canvasSize.x > 0 ? point.x / canvasSize.x * 2 - 1 : 0;
    float ndcY = canvasSize.y > 0 ? 1 - point.y / canvasSize.y * 2 : 0;
    Vec3 local{ndcX * half.x, ndcY * half.y, 1};
    const GameObject& o = gameObject();
    Quat rotation = o.rotation();
    // Starts on the near plane, as the view does.
    return {o.position() + rotation.rotate(local * nearClip), rotation.rotate(local).normalized()};
}

bool Camera::worldToCanvasPoint(Vec3 world, Vec2 canvasSize, Vec2& point) const {
    const GameObject& o = gameObject();
    Vec3 local = o.rotation().inverse().rotate(world - o.position());
    // Keeps the divisions by depth below away from zero; `point` is left as it was.
    if (local.z <= 1e-6f) return false;
    Vec2 half = halfViewAtUnitDistance(fieldOfView, canvasSize);
    float ndcX = local.x / (local.z * half.x), ndcY = local.y / (local.z * half.y);
    point = {(ndcX + 1) / 2 * canvasSize.x, (1 - ndcY) / 2 * canvasSize.y};
    return true;
}

bool Camera::mayShow(Vec3 centre, float radius, float reach, Vec2 canvasSize) const {
    const GameObject& o = gameObject();
    Vec3 toward = centre - o.position();
    float away = toward.length();
    if (away <= radius) return true;
    if (away - radius > reach) return false;
    // The cone's half angle A reaches the view's corners; the ball widens it by B, whose
    // sine is radius / away: in view when the angle to it is at most A + B, that is when
    // toward . forward >= away cos(A + B) = cos A sqrt(away^2 - radius^2) - sin A radius.
    Vec2 half = halfViewAtUnitDistance(fieldOfView, canvasSize);
    float tanA = std::sqrt(half.x * half.x + half.y * half.y);
    float cosA = 1 / std::sqrt(1 + tanA * tanA), sinA = tanA * cosA;
    return toward.dot(o.forward()) >= cosA * std::sqrt(away * away - radius * radius) - sinA * radius;
}

Camera* Camera::active(const Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : scene.active<Camera>())
        if (!best || c->depth > best->depth) best = c;
    return best;
}

void Camera::reflect(Reflect<Camera>& r) {
    WM_FIELD(r, fieldOfView);
    WM_FIELD(r, nearClip);
    WM_FIELD(r, farClip);
    WM_FIELD(r, depth);
    WM_FIELD(r, layerCullDistances);
}

} // namespace wm
