#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/world/InputAxes.h"

namespace wm {

template <class C> class Reflect;

class Camera;
class Image;
class UiRect;

// Which ways the stick may leave its centre: a set of directions, horizontal 1 and
// vertical 2 (an empty set keeps the stick still).
enum class AxisOption { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
template <> struct EnumNames<AxisOption> {
    static constexpr std::string_view name = "AxisOption";
    static constexpr std::array values{"None", "Horizontal", "Vertical", "Both"};
};

// The on-screen movement stick: a finger pressed and dragged on its touch zone moves the
// `Stick` image inside the `JoystickBase` image and publishes the offset from the centre,
// divided by `MovementRange` and clamped to -1 .. 1, as the virtual axes named
// `HorizontalAxisName` and `VerticalAxisName` (the locomotion controller's input listener
// reads them). Base and stick share one parent rectangle; neither is a raycast target, so
// presses reach the touch zone that carries the stick.
//
// Canvas units point down; the axes point up: dragging up on the screen gives vertical +1
// (forward, away from the camera), dragging right gives horizontal +1.
//
// The static flags are shared by the whole game: `IsDis` is true from the first drag
// movement of a stick until its finger lifts, and while a movement key steers the same
// axes as a shown stick (the daily quests count riding distance only then); `walk`, `run`
// and `DoubleDis` are never read here. Every scene starts with them reset, and so does
// every stick that wakes.
class SimpleJoystick : public Component {
public:
    WM_COMPONENT(SimpleJoystick);

    static inline bool walk = true;
    static inline bool run = false;
    static inline bool IsDis = false;
    static inline bool DoubleDis = false;

    Camera* CurrentEventCamera = nullptr;
    float MovementRange = 50;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    bool HideOnRelease = false;
    bool MoveBase = true;
    bool SnapsToFinger = true;
    AxisOption JoystickMoveAxis = AxisOption::Both;
    Image* JoystickBase = nullptr;
    Image* Stick = nullptr;
    UiRect* TouchZone = nullptr;
    int currentLevel = 0;
    int currentMode = 0;

    // Hides (true) or shows (false) the objects of `JoystickBase` and `Stick`.
    void Hide(bool isHidden);
    // Bound in the scene: in the tutorial level, removes this object's pointer event trigger.
    void TutorialFalse();

    // The centre the stick is measured from (anchored position in the stick's parent).
    [[nodiscard]] Vec2 intermediateStickPosition() const { return _intermediateStickPosition; }
    // The published axes; empty until the stick is first enabled.
    [[nodiscard]] const VirtualAxis* horizontalAxis() const { return HorizintalAxis ? &*HorizintalAxis : nullptr; }
    [[nodiscard]] const VirtualAxis* verticalAxis() const { return VerticalAxis ? &*VerticalAxis : nullptr; }

    // Notes the resting positions of base and stick and resets the shared flags.
    void awake() override;
    // Publishes its axes and reads the level and mode.
    void onEnable() override;
    // A movement key held counts as dragging the stick (unless a dialog covers the stick),
    // its release as lifting, before any update reads `IsDis`.
    void physicsUpdate(float dt) override;
    // A finger still down is let go, keys stop counting as steering, then the axes are
    // withdrawn.
    void onDisable() override;
    // A finger on the touch zone takes the stick; while one holds it, other fingers on the
    // zone are ignored.
    void onPointerDown(const PointerEvent& event) override;
    // The stick follows the finger that holds it and publishes its offset.
    void onPointerDrag(const PointerEvent& event) override;
    // That finger lifts: the stick goes back to rest.
    void onPointerUp(const PointerEvent& event) override;

    static void reflect(Reflect<SimpleJoystick>& r);

private:
    [[nodiscard]] bool hasImages() const { return _stickTransform && _baseTransform; }
    [[nodiscard]] bool heldBy(const PointerEvent& event) const { return finger_ == event.pointerId; }
    [[nodiscard]] bool allows(AxisOption direction) const;
    // Keeps the stick within `MovementRange` of the centre, moving base and centre after
    // the finger where the stick may pull the base along.
    void keepInRange();
    void publishStickOffset();
    void setAxes(float horizontal, float vertical);
    void release();
    void stopKeySteering();
    void removeTutorialTrigger();
    // `walk` on, the other shared flags off.
    static void resetSharedFlags();

    Vec2 _initialStickPosition;
    Vec2 _intermediateStickPosition;
    Vec2 _initialBasePosition;
    UiRect* _baseTransform = nullptr;
    UiRect* _stickTransform = nullptr;
    float _oneOverMovementRange = 0;
    std::optional<VirtualAxis> HorizintalAxis;
    std::optional<VirtualAxis> VerticalAxis;
    std::optional<int> finger_;  // the pointer that went down on the stick and has not lifted
    bool steeredByKeys_ = false; // a movement key held at the last physics step
};

} // namespace wm
