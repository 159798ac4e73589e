#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace wm {

class Scene;
class Collider;
class GameObject;

struct RayHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    float distance = 0;
    Vec3 point;
};

// The physics of one scene: trigger contacts, ground, ray tests. Owned by the scene and
// stepped in the physics phase of every frame, after the bodies and controllers moved.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : scene_(scene) {}

    // Finds colliders that started overlapping a trigger volume since the last step and
    // delivers each contact once, in a stable order (scene order of the pair).
    void detectContacts();

    // The nearest shown, enabled collider along the ray (unlimited length when maxDistance <= 0).
    [[nodiscard]] std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = 0) const;

    // Height of the walkable ground under (x, z): the highest ground below `fromY`, or 0
    // when the scene has no ground.
    [[nodiscard]] float groundHeight(float x, float z, float fromY = 1e9f) const;

    // Forgets that a pair overlapped, so the next overlap fires again (the runner's
    // scripted contacts use this).
    void forgetContact(const Collider* a, const Collider* b);

    static constexpr float kGravity = -9.81f;

private:
    Scene& scene_;
    std::set<std::pair<const Collider*, const Collider*>> overlapping_;
};

} // namespace wm
