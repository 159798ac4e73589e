#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/world/Geometry.h"

namespace wm {

template <class C> class Reflect;

// A collision shape on an object: solid, or a trigger volume that reports overlaps.
// A hidden object or a disabled collider takes part in nothing.
class Collider : public Component {
public:
    WM_COMPONENT(Collider);

    bool isTrigger = false;
    Vec3 center; // in the object's local space

    using Bounds = Aabb;
    // The shape where the object stands now, in world space.
    [[nodiscard]] virtual Shape worldShape() const = 0;
    // What the collider's own fields make of its shape: the physics world places it anew
    // when these change, as when its object moves.
    struct Measures {
        Vec3 center;
        Vec3 size; // a box's size; a sphere's radius; a capsule's radius and height
        bool isTrigger = false;
        bool operator==(const Measures&) const = default;
    };
    [[nodiscard]] virtual Measures measures() const = 0;
    // World-space bounds of the shape.
    [[nodiscard]] Bounds worldBounds() const { return boundsOf(worldShape()); }
    // True for a shape whose top dynamic bodies come to rest on (boxes).
    [[nodiscard]] virtual bool holdsUpBodies() const { return false; }

    // `center` in world space.
    [[nodiscard]] Vec3 worldCenter() const;

    // The collider joins the scene's physics.
    void onEnable() override;
    // The collider leaves the scene's physics.
    void onDisable() override;

    // The fields every collider class has (each declares them with `r.base<Collider>()`).
    static void reflect(Reflect<Collider>& r);

private:
    friend class PhysicsWorld;
    std::uint32_t slot_ = ~0u; // its record in the physics world, while it has one
};

// Where a player aims to press an object of the world: the middle of its first enabled
// solid collider (presses pass through trigger volumes), else of its first enabled
// trigger volume, else its position.
[[nodiscard]] Vec3 aimPointOf(const GameObject& object);

// Every axis made positive: shapes keep their size on mirrored objects.
[[nodiscard]] Vec3 absolute(Vec3 v);

} // namespace wm
