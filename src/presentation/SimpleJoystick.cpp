#include "presentation/SimpleJoystick.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/core/GameObject.h"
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
    _oneOverMovementRange = 1 / MovementRange;
    if (HideOnRelease) Hide(true);
    walk = true;
    run = false;
    IsDis = false;
    DoubleDis = false;
}

void SimpleJoystick::onEnable() {
    if (!HorizintalAxis) HorizintalAxis.emplace(VirtualAxis{HorizontalAxisName});
    if (!VerticalAxis) VerticalAxis.emplace(VirtualAxis{VerticalAxisName});
    scene().axes().registerAxis(*HorizintalAxis);
    scene().axes().registerAxis(*VerticalAxis);
    const Store& store = *services().store;
    currentMode = store.getInt(keys::SelectedMode, keys::kDefaultSelectedMode);
    // The level key of the mode: "CurrentLevel" followed by the mode number.
    std::string levelKey = std::string(keys::CurrentLevel) + std::to_string(currentMode);
    currentLevel = store.getInt(levelKey, keys::kDefaultCurrentLevel);
}

// The pointer router never sends the release to a hidden object: a finger still down
// is let go here, so no axis value and no `IsDis` outlive the stick's showing.
void SimpleJoystick::onDisable() {
    if (finger_) release();
    scene().axes().unregisterAxis(*HorizintalAxis);
    scene().axes().unregisterAxis(*VerticalAxis);
}

// Our pointer events bring no camera, so `CurrentEventCamera` keeps its value.
void SimpleJoystick::onPointerDown(const PointerEvent& event) {
    if (finger_) return;
    finger_ = event.pointerId;
    if (HideOnRelease) Hide(false);
    if (!SnapsToFinger) {
        onPointerDrag(event);
        return;
    }
    if (!hasImages()) return;
    _baseTransform->position = _baseTransform->anchoredPositionFor(event.position);
    _stickTransform->position = _stickTransform->anchoredPositionFor(event.position);
    _intermediateStickPosition = _stickTransform->position;
}

void SimpleJoystick::onPointerDrag(const PointerEvent& event) {
    if (!heldBy(event) || !hasImages()) return;
    Vec2 stick = _stickTransform->anchoredPositionFor(event.position);
    if (!allows(AxisOption::Horizontal)) stick.x = _intermediateStickPosition.x;
    if (!allows(AxisOption::Vertical)) stick.y = _intermediateStickPosition.y;
    _stickTransform->position = stick;
    keepInRange();
    publishStickOffset();
    IsDis = true;
    if (currentLevel == 1) removeTutorialTrigger();
}

void SimpleJoystick::onPointerUp(const PointerEvent& event) {
    if (heldBy(event)) release();
}

void SimpleJoystick::Hide(bool isHidden) {
    setShown(objectOf(JoystickBase), !isHidden);
    setShown(objectOf(Stick), !isHidden);
}

void SimpleJoystick::TutorialFalse() {
    if (services().store->getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel) == 1) removeTutorialTrigger();
}

bool SimpleJoystick::allows(AxisOption direction) const {
    return (static_cast<int>(JoystickMoveAxis) & static_cast<int>(direction)) != 0;
}

void SimpleJoystick::keepInRange() {
    Vec2 offset = _stickTransform->position - _intermediateStickPosition;
    float length = offset.length();
    if (length <= MovementRange) return;
    Vec2 direction = offset / length;
    if (MoveBase && SnapsToFinger) {
        Vec2 pull = direction * (length - MovementRange);
        _baseTransform->position += pull;
        _intermediateStickPosition += pull;
    } else {
        _stickTransform->position = _intermediateStickPosition + direction * MovementRange;
    }
}

// Canvas y points down the screen, the vertical axis up: its sign is turned over.
void SimpleJoystick::publishStickOffset() {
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
    _intermediateStickPosition = _initialStickPosition;
    setAxes(0, 0);
    if (HideOnRelease) Hide(true);
    IsDis = false;
}

void SimpleJoystick::removeTutorialTrigger() {
    if (auto* trigger = gameObject().getComponent<EventTrigger>()) scene().destroy(*trigger);
}

void SimpleJoystick::reflect(Reflect<SimpleJoystick>& r) {
    using J = SimpleJoystick;
    r.field("CurrentEventCamera", &J::CurrentEventCamera)
        .field("MovementRange", &J::MovementRange)
        .field("HorizontalAxisName", &J::HorizontalAxisName)
        .field("VerticalAxisName", &J::VerticalAxisName)
        .field("HideOnRelease", &J::HideOnRelease)
        .field("MoveBase", &J::MoveBase)
        .field("SnapsToFinger", &J::SnapsToFinger)
        .field("JoystickMoveAxis", &J::JoystickMoveAxis, "AxisOption", {"None", "Horizontal", "Vertical", "Both"})
        .field("JoystickBase", &J::JoystickBase)
        .field("Stick", &J::Stick)
        .field("TouchZone", &J::TouchZone)
        .field("currentLevel", &J::currentLevel)
        .field("currentMode", &J::currentMode)
        .field("walk", &J::walk)
        .field("run", &J::run)
        .field("IsDis", &J::IsDis)
        .field("DoubleDis", &J::DoubleDis);
    r.operation("Hide", &J::Hide).operation("TutorialFalse", &J::TutorialFalse);
}

} // namespace wm
