/*
 * Turns one finger's press, drag and lift into two axis values, and mirrors key steering into the
 * shared `IsDis` flag. awake() notes the resting places, onEnable() creates and registers the
 * axes, and onDisable() needs those axes to exist. A press stores its pointer id in `finger_`;
 * drags and lifts with another id are dropped. A drag places the stick, limits its distance from
 * the centre `_intermediateStickPosition`, then publishes the offset, and release() puts
 * everything back to rest.
 */
#include "presentation/SimpleJoystick.h"

#include <algorithm>
#include <cmath>

#include "gameplay/LevelRules.h"
#include "platform/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Camera.h"
#include "progress/Keys.h"

namespace wm {

void SimpleJoystick::awake() {
    _stickTransform = Stick ? Stick->gameObject().getComponent<UiRect>() : nullptr;
    _baseTransform = JoystickBase ? JoystickBase->gameObject().getComponent<UiRect>() : nullptr;
    if (hasImages()) {
        _initialStickPosition = _stickTransform->position;
        _intermediateStickPosition = _initialStickPosition;
        _initialBasePosition = _baseTransform->position;
    } else {
        log("SimpleJoystick on " + gameObject().path() +
            ": JoystickBase or Stick is missing or has no UiRect; the stick stays still");
    }
    if (MovementRange <= 0)
        log("SimpleJoystick on " + gameObject().path() + ": MovementRange " + formatGeneral(MovementRange) +
            " is not above 0; the stick publishes nothing");
    // The scale is worked out once: a range of 50 gives 0.02, so an offset of 25 units publishes
    // 0.5. A range of 0 gives infinity here, but publishStickOffset() returns before using it.
    _oneOverMovementRange = 1 / MovementRange;
    if (HideOnRelease) Hide(true);
    resetSharedFlags();
}

void SimpleJoystick::resetSharedFlags() {
    walk = true;
    run = false;
    IsDis = false;
    DoubleDis = false;
}

void SimpleJoystick::onEnable() {
    // The axis objects are made on the first showing and kept through later ones, so the pointers
    // from horizontalAxis() and verticalAxis() stay valid while the stick is hidden. onDisable()
    // dereferences both unchecked.
    if (!HorizintalAxis) HorizintalAxis.emplace(VirtualAxis{HorizontalAxisName});
    if (!VerticalAxis) VerticalAxis.emplace(VirtualAxis{VerticalAxisName});
    InputAxes::of(scene()).registerAxis(*HorizintalAxis);
    InputAxes::of(scene()).registerAxis(*VerticalAxis);
    const Store& store = *services().store;
    currentMode = store.getInt(keys::SelectedMode, keys::kDefaultSelectedMode);
    currentLevel = store.getInt(keys::modeLevelKey(currentMode), keys::kDefaultCurrentLevel);
}

// The pointer router never sends the release to a hidden object: a finger still down
// is let go here, so no axis value and no `IsDis` outlive the stick's showing.
void SimpleJoystick::onDisable() {
    if (finger_) release();
    stopKeySteering();
    InputAxes::of(scene()).unregisterAxis(*HorizintalAxis);
    InputAxes::of(scene()).unregisterAxis(*VerticalAxis);
}

// A finger on the stick keeps `IsDis` as its drags and release set it. Under a dialog the
// keys steer nothing, as a finger could not reach the stick.
void SimpleJoystick::physicsUpdate(float /*dt*/) {
    const InputAxes& axes = InputAxes::of(scene());
    bool keysHeld = (std::abs(axes.engineAxis(HorizontalAxisName)) > InputAxes::kDeadZone ||
                     std::abs(axes.engineAxis(VerticalAxisName)) > InputAxes::kDeadZone) &&
                    !axes.covered(gameObject());
    if (keysHeld) {
        steeredByKeys_ = true;
        IsDis = true;
    } else {
        stopKeySteering();
    }
}

void SimpleJoystick::stopKeySteering() {
    // All sticks share `IsDis`: without the `steeredByKeys_` test, each physics step with no key
    // held would clear the flag another stick's drag had set.
    if (steeredByKeys_ && !finger_) IsDis = false;
    steeredByKeys_ = false;
}

// Our pointer events bring no camera, so `CurrentEventCamera` keeps its value.
void SimpleJoystick::onPointerDown(const PointerEvent& event) {
    if (finger_) return;
    // The id must be stored before the call to onPointerDrag() below, which ignores an event whose
    // id is not in `finger_`.
    finger_ = event.pointerId;
    if (HideOnRelease) Hide(false);
    if (!SnapsToFinger) {
        onPointerDrag(event);
        return;
    }
    if (!hasImages()) return;
    // Base, stick and centre all go to the finger, so the offset starts at zero and nothing is
    // published until the first drag.
    _baseTransform->position = _baseTransform->anchoredPositionFor(event.position);
    _stickTransform->position = _stickTransform->anchoredPositionFor(event.position);
    _intermediateStickPosition = _stickTransform->position;
}

void SimpleJoystick::onPointerDrag(const PointerEvent& event) {
    if (!heldBy(event) || !hasImages()) return;
    Vec2 stick = _stickTransform->anchoredPositionFor(event.position);
    // A barred direction takes the centre's coordinate, so it adds nothing to the length
    // keepInRange() measures and publishes 0.
    if (!allows(AxisOption::Horizontal)) stick.x = _intermediateStickPosition.x;
    if (!allows(AxisOption::Vertical)) stick.y = _intermediateStickPosition.y;
    _stickTransform->position = stick;
    keepInRange();
    publishStickOffset();
    IsDis = true;
    if (levelRules(currentLevel).tutorial) removeTutorialTrigger();
}

void SimpleJoystick::onPointerUp(const PointerEvent& event) {
    if (heldBy(event)) release();
}

void SimpleJoystick::Hide(bool isHidden) {
    setShown(objectOf(JoystickBase), !isHidden);
    setShown(objectOf(Stick), !isHidden);
}

void SimpleJoystick::TutorialFalse() {
    // Reads "CurrentLevel" afresh, not the `currentLevel` member, which onEnable() filled from the
    // mode's own key.
    int level = services().store->getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    if (levelRules(level).tutorial) removeTutorialTrigger();
}

bool SimpleJoystick::allows(AxisOption direction) const {
    return (static_cast<int>(JoystickMoveAxis) & static_cast<int>(direction)) != 0;
}

void SimpleJoystick::keepInRange() {
    Vec2 offset = _stickTransform->position - _intermediateStickPosition;
    float length = offset.length();
    if (length <= MovementRange) return;
    Vec2 direction = offset / length;
    // With a range of 50 and an offset of (60, 80), the length is 100 and the direction (0.6,
    // 0.8). Here base and centre move by (30, 40) and the stick stays under the finger; otherwise
    // the stick is drawn back towards a fixed centre. Either way the offset left is (30, 40),
    // published as 0.6 and -0.8.
    if (MoveBase && SnapsToFinger) {
        Vec2 pull = direction * (length - MovementRange);
        _baseTransform->position += pull;
        _intermediateStickPosition += pull;
    } else {
        _stickTransform->position = _intermediateStickPosition + direction * MovementRange;
    }
}

// Canvas y points down the screen, the vertical axis up: its sign is turned over. A range
// that is not above 0 (reported when the stick woke) measures nothing: the axes stay 0.
void SimpleJoystick::publishStickOffset() {
    if (!(MovementRange > 0)) return setAxes(0, 0);
    Vec2 offset = (_stickTransform->position - _intermediateStickPosition) * _oneOverMovementRange;
    setAxes(std::clamp(offset.x, -1.0f, 1.0f), std::clamp(-offset.y, -1.0f, 1.0f));
}

void SimpleJoystick::setAxes(float horizontal, float vertical) {
    if (HorizintalAxis) HorizintalAxis->value = horizontal;
    if (VerticalAxis) VerticalAxis->value = vertical;
}

void SimpleJoystick::release() {
    finger_.reset();
    if (hasImages()) {
        _baseTransform->position = _initialBasePosition;
        _stickTransform->position = _initialStickPosition;
    }
    // Snapping and pulling shift the centre, so it returns with the images, and
    // intermediateStickPosition() reports the resting place between touches.
    _intermediateStickPosition = _initialStickPosition;
    setAxes(0, 0);
    if (HideOnRelease) Hide(true);
    // If a movement key still steers, the next physicsUpdate() sets this true again.
    IsDis = false;
}

void SimpleJoystick::removeTutorialTrigger() {
    if (auto* trigger = gameObject().getComponent<EventTrigger>()) scene().destroy(*trigger);
}

void SimpleJoystick::reflect(Reflect<SimpleJoystick>& r) {
    // Static flags outlive a scene and its objects, so the type registers a reset that does not
    // depend on a stick waking.
    r.sceneStart(&resetSharedFlags);
    WM_FIELD(r, walk);
    WM_FIELD(r, run);
    WM_FIELD(r, IsDis);
    WM_FIELD(r, DoubleDis);
    WM_FIELD(r, CurrentEventCamera);
    WM_FIELD(r, MovementRange);
    WM_FIELD(r, HorizontalAxisName);
    WM_FIELD(r, VerticalAxisName);
    WM_FIELD(r, HideOnRelease);
    WM_FIELD(r, MoveBase);
    WM_FIELD(r, SnapsToFinger);
    WM_FIELD(r, JoystickMoveAxis);
    WM_FIELD(r, JoystickBase);
    WM_FIELD(r, Stick);
    WM_FIELD(r, TouchZone);
    WM_FIELD(r, currentLevel);
    WM_FIELD(r, currentMode);
    WM_OPERATION(r, Hide);
    WM_OPERATION(r, TutorialFalse);
}

} // namespace wm
