#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

// Walks its object over the ground towards `destination`, turning to face its way, and
// stops when the destination is reached (within `stoppingDistance`) or is its own position.
class NavAgent : public Component {
public:
    static constexpr const char* TypeName = "NavAgent";

    float speed = 3.5f;
    float angularSpeed = 360.0f; // degrees per second
    float stoppingDistance = 0.1f;

    void setDestination(Vec3 destination);
    [[nodiscard]] Vec3 destination() const { return destination_; }
    [[nodiscard]] bool hasPath() const { return hasDestination_; }
    [[nodiscard]] bool isMoving() const { return moving_; }

    // Called at the physics step while shown and enabled: moves toward the destination.
    void physicsUpdate(float dt) override;

    static void reflect(Reflect<NavAgent>& r) {
        r.field("speed", &NavAgent::speed)
            .field("angularSpeed", &NavAgent::angularSpeed)
            .field("stoppingDistance", &NavAgent::stoppingDistance);
    }

private:
    Vec3 destination_;
    bool hasDestination_ = false;
    bool moving_ = false;
};

} // namespace wm
