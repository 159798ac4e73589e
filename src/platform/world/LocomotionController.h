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
// and pushed steers (its own, and a mounted rider's while she sits on it).
//
// Keys steer the character from its own heading, whatever the camera does: Up goes the
// way it faces, Left and Right turn it at `turnSpeed` (on the spot without Up), and Down
// slows it to a stop, turns it round (to the side a side key gives, else to the right)
// and then goes on that way as long as Down is held.
//
// The on-screen stick steers relative to the camera: its direction is the way to go as
// seen from where the camera looked when the finger pushed it (up is away from the
// camera). That way stays while the finger stays, so the camera may swing round behind
// the character without turning it further. The character turns toward it at
// `turnSpeed` and goes the way it faces.
//
// Its speed rises by `acceleration` and falls by `deceleration` per second (0 changes it
// at once) while a listener listens; with none listening it stands at once. It is
// stopped by solid colliders and slides along them (slideAlongSolids), and follows the
// ground, unless a dynamic RigidBody on it carries it up and down. In water it goes
// down to the bed, slower the deeper it wades, and it goes no deeper than `wadeDepth`:
// it stops at that depth and wades along it (keepOutOfDeepWater). It sets the animator
// parameters "Moving" and one per gait ("Walk", "Trot", "Canter", "Gallop", "Sprint" for
// indexes 1 to 5; "Walk" while it turns on the spot), each only when the animator
// declares it. Disabled, it stands still.
class LocomotionController : public Component {
public:
    WM_COMPONENT(LocomotionController);
    static constexpr std::array<const char*, 6> kGaitParameters{"", "Walk", "Trot", "Canter", "Gallop", "Sprint"};

    int speedIndex = 1;
    std::vector<float> speeds{0.0f, 1.5f, 4.0f, 6.0f, 9.0f, 13.0f}; // units per second by index
    float turnSpeed = 240.0f;                                       // degrees per second
    float acceleration = 0.0f;                                      // units per second, per second
    float deceleration = 0.0f;
    float wadeDepth = 1.0f;   // the deepest water it wades into (Water)
    float wadingSpeed = 0.5f; // the share of its speed left where the water is that deep

    // Listeners that may steer this character, in the order they joined (its own joins
    // when it wakes). Adding one twice keeps one entry.
    void addListener(InputListener& listener);
    void removeListener(const InputListener& listener);
    [[nodiscard]] const std::vector<InputListener*>& listeners() const { return listeners_; }
    // The input used at the last physics step (x right, y forward, each -1 .. 1).
    [[nodiscard]] Vec2 input() const { return input_; }
    // Units per second at the current speed index; 0 for an index without a speed.
    [[nodiscard]] float currentSpeed() const;
    // Units per second it goes now, on its way to or from the speed of its index.
    [[nodiscard]] float speed() const { return speed_; }
    // True while it goes or turns.
    [[nodiscard]] bool isMoving() const { return moving_; }

    // Turns and moves the character.
    void physicsUpdate(float dt) override;
    // The character stands still.
    void onDisable() override;

    static void reflect(Reflect<LocomotionController>& r);

private:
    struct Steering {
        Vec2 input;
        bool fromKeys = false;
        bool listened = false; // some listener passes input on, pushed or not
    };

    // The input of the first listening listener that is pushed; none without one.
    [[nodiscard]] Steering steeringInput() const;
    // Turns the character as the keys say; the speed they ask for.
    [[nodiscard]] float steerByKeys(Vec2 keys, float dt);
    // Turns the character toward the stick's way; the speed it asks for.
    [[nodiscard]] float steerByStick(Vec2 stick, float dt);
    // The heading the active camera looks along (degrees, 0 along +z); 0 without a camera.
    [[nodiscard]] float cameraHeading() const;
    [[nodiscard]] float heading() const;
    void turnBy(float degrees);
    void changeSpeed(float wanted, float dt);
    void moveForward(float dt);
    void showGait();
    void reportMissingSpeed();

    std::vector<InputListener*> listeners_;
    Vec2 input_;
    float speed_ = 0;
    bool turned_ = false; // turned at the last physics step
    bool moving_ = false;
    std::optional<float> stickWay_;     // the stick's reference heading, while it is pushed
    std::optional<float> turnBackLeft_; // degrees still to turn round, while Down is held
    std::optional<int> reportedIndex_;  // the last speed index without a speed that was reported
};

} // namespace wm
