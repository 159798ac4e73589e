#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

class InputListener;

// Moves its character over the ground at the speed of its current speed index (index 1
// walk, 2 trot, 4 gallop, 5 sprint in the game's speed sets), turning it toward the input
// direction relative to the active camera, and sets the animator parameters "Moving" and
// "Speed<index>" (and the float-free "Running" for indexes 4 and above). Disabled, it
// moves nothing.
class LocomotionController : public Component {
public:
    static constexpr const char* TypeName = "LocomotionController";

    int speedIndex = 1;
    std::vector<float> speeds{0.0f, 1.5f, 4.0f, 6.0f, 9.0f, 13.0f}; // units per second by index
    float turnSpeed = 240.0f; // degrees per second

    // The input direction this frame (x right, y forward, each -1 .. 1), set by the listener.
    void setInput(Vec2 input) { input_ = input; }
    [[nodiscard]] Vec2 input() const { return input_; }
    [[nodiscard]] float currentSpeed() const;
    [[nodiscard]] bool isMoving() const { return moving_; }

    // Called at the physics step while shown and enabled: moves and turns the character.
    void physicsUpdate(float dt) override;
    // Called each time it stops being shown or enabled: the character stands still.
    void onDisable() override;

    static void reflect(Reflect<LocomotionController>& r) {
        r.field("speedIndex", &LocomotionController::speedIndex)
            .field("speeds", &LocomotionController::speeds)
            .field("turnSpeed", &LocomotionController::turnSpeed);
    }

private:
    Vec2 input_;
    bool moving_ = false;
};

// Passes "Horizontal" and "Vertical" to the locomotion controller of its own character
// (on the same object, or `controller` when set) only while it is enabled.
class InputListener : public Component {
public:
    static constexpr const char* TypeName = "InputListener";

    LocomotionController* controller = nullptr;

    // Called once, when the object is first shown: finds the character's controller.
    void awake() override;
    // Called every frame while shown and enabled, before the physics step moves the character.
    void physicsUpdate(float dt) override;
    // Called each time it stops being shown or enabled: releases the controls.
    void onDisable() override;

    static void reflect(Reflect<InputListener>& r) { r.field("controller", &InputListener::controller); }
};

} // namespace wm
