#pragma once

#include "platform/world/Collider.h"

namespace wm {

// An upright capsule (along the object's y axis) of `height` including both caps.
class CapsuleCollider : public Collider {
public:
    WM_COMPONENT(CapsuleCollider);
    float radius = 0.5f;
    float height = 2.0f;

    [[nodiscard]] Shape worldShape() const override;
    [[nodiscard]] Measures measures() const override { return Measures{center, {radius, height, 0}, isTrigger}; }
    static void reflect(Reflect<CapsuleCollider>& r);
};

} // namespace wm
