#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

enum class ForceMode {
    Force,   // continuous force over the next physics step, divided by mass
    Impulse, // instant change of momentum
};

// A physics body. Kinematic bodies move only when code or a controller moves them;
// dynamic ones fall under gravity, rest on the ground and on top of solid box colliders,
// and take forces. A body may switch between the two at any time. Its size is that of
// the first enabled solid collider on its object (a point without one).
class RigidBody : public Component {
public:
    WM_COMPONENT(RigidBody);

    bool isKinematic = true;
    bool useGravity = true;
    float mass = 1.0f;
    float drag = 0.0f;     // share of the velocity lost per second, roughly
    float friction = 0.6f; // slows sliding while resting: friction x gravity, per second
    Vec3 velocity;

    // A dynamic body takes the force; a kinematic one ignores it.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Force accumulated for the next physics step (world units * mass / s^2).
    [[nodiscard]] Vec3 pendingForce() const { return pendingForce_; }
    // True while a dynamic body rests on the ground or on a box.
    [[nodiscard]] bool isResting() const { return resting_; }

    // Reports a mass that is not above 0.
    void awake() override;
    // Integrates a dynamic body.
    void physicsUpdate(float dt) override;

    static void reflect(Reflect<RigidBody>& r);

private:
    [[nodiscard]] float effectiveMass() const;
    void move(float dt);
    void slowSliding(float dt);

    Vec3 pendingForce_;
    bool resting_ = false;
};

} // namespace wm
