/*
 * Keeps the turn and the tilt as two running angles and rebuilds the whole rotation from them each
 * frame, so no roll creeps in. Flying and lookAlong() both go through the same rotation().
 */
#include "presentation/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/InputAxes.h"

namespace wm {

void CameraMove::update() {
    const InputAxes& axes = InputAxes::of(scene());
    X += axes.read("Mouse X") * rSpeed;
    Y += axes.read("Mouse Y") * rSpeed;
    GameObject& self = gameObject();
    // Set before the move, so that forward() and right() below already follow this frame's turn.
    self.setLocalRotation(rotation());
    float step = mSpeed * clock().deltaTime();
    Vec3 at = self.position();
    at += self.forward() * (step * axes.read("Vertical"));
    at += self.right() * (step * axes.read("Horizontal"));
    self.setPosition(at);
}

void CameraMove::lookAlong(Vec3 direction) {
    Vec3 d = direction.normalized();
    // A zero direction has no heading, so the view stays as it is.
    if (d.length() < 0.5f) return;
    // Measured from z towards x: direction (1, 0, 0) gives a turn of 90 and a tilt of 0.
    X = std::atan2(d.x, d.z) * kRadToDeg;
    Y = std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kRadToDeg;
    gameObject().setLocalRotation(rotation());
}

Quat CameraMove::rotation() const { return Quat::axisAngle(Vec3::up(), X) * Quat::axisAngle({-1, 0, 0}, Y); }

void CameraMove::reflect(Reflect<CameraMove>& r) {
    WM_FIELD(r, rSpeed);
    WM_FIELD(r, mSpeed);
}

} // namespace wm
