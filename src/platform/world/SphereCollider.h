#pragma once

#include "platform/world/Collider.h"

namespace wm {

// A ball of `radius`, scaled by the object's largest scale.
class SphereCollider : public Collider {
public:
    WM_COMPONENT(SphereCollider);
    float radius = 0.5f;

    [[nodiscard]] Shape worldShape() const override;
    [[nodiscard]] Measures measures() const override { return Measures{center, {radius, 0, 0}, isTrigger}; }
    static void reflect(Reflect<SphereCollider>& r);
};

} // namespace wm
