/*
 * Adds a fixed turn to the object's local rotation every frame.
 */
#include "presentation/WindTurbine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

void WindTurbine::update() {
    GameObject& self = gameObject();
    // Multiplying on the right turns about the object's own axes; normalizing stops rounding
    // errors from building up.
    self.setLocalRotation((self.transform().localRotation * Quat::fromEuler({x, y, z})).normalized());
}

void WindTurbine::reflect(Reflect<WindTurbine>& r) {
    WM_FIELD(r, x);
    WM_FIELD(r, y);
    WM_FIELD(r, z);
}

} // namespace wm
