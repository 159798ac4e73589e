#include "platform/world/FreeLookCamera.h"

#include <algorithm>

#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/InputAxes.h"

namespace wm {

void FreeLookCamera::lateUpdate() {
    GameObject* target = follow ? follow : lookAt;
    if (!target) return;
    const InputAxes& axes = scene().axes();
    float dt = clock().deltaTime();
    horizontalAngle += axes.read("Mouse X") * horizontalSpeed * dt;
    verticalAngle -= axes.read("Mouse Y") * verticalSpeed * dt;
    verticalAngle = std::clamp(verticalAngle, minVerticalAngle, std::max(minVerticalAngle, maxVerticalAngle));
    Vec3 lift{0, height, 0};
    Quat orbit = Quat::fromEuler({verticalAngle, horizontalAngle, 0});
    GameObject& self = gameObject();
    self.setPosition(target->position() + lift - orbit.forward() * distance);
    self.setRotation(orbit);
    self.lookAt((lookAt ? lookAt : target)->position() + lift);
}

void FreeLookCamera::reflect(Reflect<FreeLookCamera>& r) {
    WM_FIELD(r, follow);
    WM_FIELD(r, lookAt);
    WM_FIELD(r, horizontalAngle);
    WM_FIELD(r, verticalAngle);
    WM_FIELD(r, distance);
    WM_FIELD(r, height);
    WM_FIELD(r, horizontalSpeed);
    WM_FIELD(r, verticalSpeed);
    WM_FIELD(r, minVerticalAngle);
    WM_FIELD(r, maxVerticalAngle);
}

} // namespace wm
