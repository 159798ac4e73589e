#pragma once

#include "platform/world/Collider.h"

namespace wm {

// A box of `size` (local units, scaled by the object) around `center`, turned with the object.
class BoxCollider : public Collider {
public:
    WM_COMPONENT(BoxCollider);
    Vec3 size = Vec3::one();

    [[nodiscard]] Shape worldShape() const override;
    [[nodiscard]] Measures measures() const override { return Measures{center, size, isTrigger}; }
    [[nodiscard]] bool holdsUpBodies() const override { return true; }
    static void reflect(Reflect<BoxCollider>& r);
};

} // namespace wm
