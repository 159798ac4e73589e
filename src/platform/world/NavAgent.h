#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Walks its object over the ground straight towards `destination` at `speed`, turning to
// face its way at `angularSpeed` (stopped by solid colliders and sliding along them, as
// slideAlongSolids says), and stops once it is within `stoppingDistance` of the
// destination (measured over the ground, so a destination above or below its own
// position, or its own position, means standing still).
class NavAgent : public Component {
public:
    WM_COMPONENT(NavAgent);

    float speed = 3.5f;
    float angularSpeed = 360.0f; // degrees per second
    float stoppingDistance = 0.1f;

    // Sets where to walk; the agent sets off at the next physics step.
    void setDestination(Vec3 destination);
    [[nodiscard]] Vec3 destination() const { return destination_; }
    // True while it has a destination it has not reached.
    [[nodiscard]] bool hasPath() const { return hasDestination_; }
    // True when it moved at the last physics step.
    [[nodiscard]] bool isMoving() const { return moving_; }
    // Distance over the ground to the destination; 0 without one.
    [[nodiscard]] float remainingDistance() const;

    // Moves toward the destination.
    void physicsUpdate(float dt) override;
    // The agent stands still.
    void onDisable() override;
    // A copy heads where the original heads.
    void copyUnlistedState(const Component& original, const std::function<Component*(Component*)>& remap) override;

    static void reflect(Reflect<NavAgent>& r);

private:
    Vec3 destination_;
    bool hasDestination_ = false;
    bool moving_ = false;
};

} // namespace wm
