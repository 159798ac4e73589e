#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"

namespace wm {

enum class ForceMode {
    Force,   // continuous force over the next physics step, divided by mass
    Impulse, // instant change of momentum
};

// A physics body. Kinematic bodies move only when code or a controller moves them;
// dynamic ones fall under gravity, rest on the ground and on solid colliders, and take forces.
class RigidBody : public Component {
public:
    static constexpr const char* TypeName = "RigidBody";

    bool isKinematic = true;
    bool useGravity = true;
    float mass = 1.0f;
    float drag = 0.0f;
    Vec3 velocity;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Force accumulated for the next physics step (world units * mass / s^2).
    [[nodiscard]] Vec3 pendingForce() const { return pendingForce_; }

    // Called at the physics step while shown and enabled: integrates a dynamic body.
    void physicsUpdate(float dt) override;

    static void reflect(Reflect<RigidBody>& r) {
        r.field("isKinematic", &RigidBody::isKinematic)
            .field("useGravity", &RigidBody::useGravity)
            .field("mass", &RigidBody::mass)
            .field("drag", &RigidBody::drag)
            .field("velocity", &RigidBody::velocity);
    }

private:
    Vec3 pendingForce_;
};

} // namespace wm
