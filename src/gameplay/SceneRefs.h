#pragma once

#include "platform/SceneRefs.h"
#include "platform/core/GameObject.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/RigidBody.h"

namespace wm {

// Null-safe helpers for the characters of the mission components, beside the list,
// widget and sound helpers that every game folder shares (platform/SceneRefs.h).

// --- Characters ----------------------------------------------------------------------

// The input listener of a character (on the character's own object), or nullptr.
[[nodiscard]] inline InputListener* listenerOf(const GameObject* character) {
    return character ? character->getComponent<InputListener>() : nullptr;
}
[[nodiscard]] inline LocomotionController* locomotionOf(const GameObject* character) {
    return character ? character->getComponent<LocomotionController>() : nullptr;
}
[[nodiscard]] inline RigidBody* bodyOf(const GameObject* object) {
    return object ? object->getComponent<RigidBody>() : nullptr;
}
inline void setSpeedIndex(const GameObject* character, int index) {
    if (auto* locomotion = locomotionOf(character)) locomotion->speedIndex = index;
}

// Copies a marker's world position and rotation onto an object.
inline void placeOnMarker(GameObject* object, const GameObject* marker) {
    if (!object || !marker) return;
    object->setPosition(marker->position());
    object->setRotation(marker->rotation());
}

// The heading of an object: its world rotation's yaw in degrees, 0 to 360 (0 when missing).
[[nodiscard]] inline float headingOf(const GameObject* object) { return object ? object->rotation().euler().y : 0.0f; }

} // namespace wm
