#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class InputListener;

// Moves its character over the ground at the speed of its current speed index (index 1
// walk, 2 trot, 4 gallop, 5 sprint in the game's speed sets; a half-pushed stick goes at
// half that speed), steered by its input listeners: the first one that is shown, enabled
// and pushed steers (its own, and a mounted rider's while she sits on it). The input is
// relative to the active camera's heading (up on the stick is away from the camera). The
// character turns toward the way it is steered at `turnSpeed` and walks the way it faces,
// stopped by solid colliders and sliding along them (slideAlongSolids). It follows the
// ground, unless a dynamic RigidBody on it carries it up and down. It sets the animator
// parameters "Moving" and one per gait ("Walk", "Trot", "Canter", "Gallop", "Sprint" for
// indexes 1 to 5), each only when the animator declares it. Disabled, or without a shown,
// enabled listener, it moves nothing.
class LocomotionController : public Component {
public:
    WM_COMPONENT(LocomotionController);
    static constexpr std::array<const char*, 6> kGaitParameters{"", "Walk", "Trot", "Canter", "Gallop", "Sprint"};

    int speedIndex = 1;
    std::vector<float> speeds{0.0f, 1.5f, 4.0f, 6.0f, 9.0f, 13.0f}; // units per second by index
    float turnSpeed = 240.0f;                                       // degrees per second

    // Listeners that may steer this character, in the order they joined (its own joins
    // when it wakes). Adding one twice keeps one entry.
    void addListener(InputListener& listener);
    void removeListener(const InputListener& listener);
    [[nodiscard]] const std::vector<InputListener*>& listeners() const { return listeners_; }
    // The input used at the last physics step (x right, y forward, each -1 .. 1).
    [[nodiscard]] Vec2 input() const { return input_; }
    // Units per second at the current speed index; 0 for an index without a speed.
    [[nodiscard]] float currentSpeed() const;
    [[nodiscard]] bool isMoving() const { return moving_; }

    // Called at the physics step while shown and enabled: moves and turns the character.
    void physicsUpdate(float dt) override;
    // Called each time it stops being shown or enabled: the character stands still.
    void onDisable() override;

    static void reflect(Reflect<LocomotionController>& r);

private:
    // The input of the first listener that is shown, enabled and pushed; (0, 0) without one.
    [[nodiscard]] Vec2 steeringInput() const;
    // The way to go in the world for a stick input, from the active camera's heading.
    [[nodiscard]] Vec3 worldDirection(Vec2 input) const;
    void moveAlong(Vec3 direction, float amount, float dt);
    void showGait(bool moving);
    void reportMissingSpeed();

    std::vector<InputListener*> listeners_;
    Vec2 input_;
    bool moving_ = false;
    std::optional<int> reportedIndex_; // the last speed index without a speed that was reported
};

} // namespace wm
