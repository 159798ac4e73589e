#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/world/Geometry.h"

namespace wm {

// A collision shape on an object: solid, or a trigger volume that reports overlaps.
// A hidden object or a disabled collider takes part in nothing.
class Collider : public Component {
public:
    static constexpr const char* TypeName = "Collider";

    bool isTrigger = false;
    Vec3 center; // in the object's local space

    using Bounds = Aabb;
    // The shape where the object stands now, in world space.
    [[nodiscard]] virtual Shape worldShape() const = 0;
    // World-space bounds of the shape.
    [[nodiscard]] Bounds worldBounds() const { return boundsOf(worldShape()); }
    // True for a shape whose top dynamic bodies come to rest on (boxes).
    [[nodiscard]] virtual bool holdsUpBodies() const { return false; }

    // Called each time the collider becomes shown and enabled: it joins the scene's physics.
    void onEnable() override;
    // Called each time it stops being shown or enabled: it leaves the scene's physics.
    void onDisable() override;

    template <class D> static void reflectCollider(Reflect<D>& r) {
        r.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
    }
};

// A box of `size` (local units, scaled by the object) around `center`, turned with the object.
class BoxCollider : public Collider {
public:
    static constexpr const char* TypeName = "BoxCollider";
    Vec3 size = Vec3::one();

    [[nodiscard]] Shape worldShape() const override;
    [[nodiscard]] bool holdsUpBodies() const override { return true; }
    static void reflect(Reflect<BoxCollider>& r) {
        reflectCollider(r);
        r.field("size", &BoxCollider::size);
    }
};

// A ball of `radius`, scaled by the object's largest scale.
class SphereCollider : public Collider {
public:
    static constexpr const char* TypeName = "SphereCollider";
    float radius = 0.5f;

    [[nodiscard]] Shape worldShape() const override;
    static void reflect(Reflect<SphereCollider>& r) {
        reflectCollider(r);
        r.field("radius", &SphereCollider::radius);
    }
};

// An upright capsule (along the object's y axis) of `height` including both caps.
class CapsuleCollider : public Collider {
public:
    static constexpr const char* TypeName = "CapsuleCollider";
    float radius = 0.5f;
    float height = 2.0f;

    [[nodiscard]] Shape worldShape() const override;
    static void reflect(Reflect<CapsuleCollider>& r) {
        reflectCollider(r);
        r.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
    }
};

} // namespace wm
