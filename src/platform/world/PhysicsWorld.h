#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/OrderedComponents.h"
#include "platform/core/SceneSystem.h"
#include "platform/world/BroadPhase.h"
#include "platform/world/Geometry.h"

namespace wm {

class Scene;
class Collider;
class Ground;
class Water;
class GameObject;

struct RayHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr; // carries the collider; its tag tells what was hit
    float distance = 0;
    Vec3 point;
};

// Whether a ray test also meets trigger volumes.
enum class RayTriggers { Hit, Ignore };

// A solid collider with its shape where it stands now, in world space.
struct SolidShape {
    Collider* collider = nullptr;
    Shape shape;
    Aabb bounds;
};

// The physics of one scene: trigger contacts, ground, ray tests, colliders near a box.
// Owned by the scene (one of its systems) and stepped in the physics phase of every frame,
// after the bodies and controllers moved. Where each collider stands is kept in a
// BroadPhase grid, made anew at every contact step; between steps the scene reports the
// colliders that moved.
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);

    // The physics world of a scene.
    [[nodiscard]] static PhysicsWorld& of(const Scene& scene);

    // Finds the frame's contacts once the bodies and controllers have moved.
    void afterPhysicsUpdates() override { detectContacts(); }

    // Finds colliders that started overlapping a trigger volume since the last step and
    // delivers each contact once, in a stable order (scene order of the pair, as the
    // scene stood when a collider last came or went). A pair
    // fires again only after it has stopped overlapping (or one side was hidden or
    // disabled) and overlaps anew. Colliders of one object, or of an object and its
    // descendants, never touch each other.
    void detectContacts();

    // Delivers a contact now, as if `mover` had just entered `volume` (scripted contacts).
    // The pair then counts as overlapping, so the physics step does not fire it again
    // until the two have parted.
    void enterContact(Collider& mover, Collider& volume);
    // Delivers a trigger contact to both sides: the components of `mover`'s object get
    // `volume`, those of `volume`'s object get `mover`.
    static void deliverTriggerEnter(Collider& mover, Collider& volume);
    // Forgets that a pair overlapped, so the next overlap fires again.
    void forgetContact(const Collider* a, const Collider* b);
    // Whether the pair overlapped at the last step (or was entered by enterContact).
    [[nodiscard]] bool inContact(const Collider* a, const Collider* b) const;

    // The nearest shown, enabled collider along the ray, of unlimited length when
    // maxDistance <= 0. A collider the ray starts inside is not met. On equal distances
    // the first collider in scene order wins.
    [[nodiscard]] std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = 0,
                                                RayTriggers triggers = RayTriggers::Hit) const;

    // The shown, enabled colliders whose world bounds overlap `box` (touching counts), in
    // the order contacts use, as they stand now: colliders moved since the last step (or
    // whose parents moved) are found where they are; a change of a collider's own size or
    // centre counts from the next step. Costs the grid cells `box` covers and the
    // colliders near it, not a walk of every collider.
    [[nodiscard]] std::vector<Collider*> collidersNear(const Aabb& box) const;
    [[nodiscard]] std::vector<Collider*> collidersNear(const Shape& shape) const {
        return collidersNear(boundsOf(shape));
    }
    // The shown, enabled solid colliders whose bounds meet `region` (from collidersNear). The
    // colliders of `body` (its object, its ancestors and its descendants) are left out.
    [[nodiscard]] std::vector<SolidShape> solidsNear(const Aabb& region, const GameObject* body = nullptr) const;

    // Height of the walkable ground under (x, z): the highest shown ground at or below
    // `fromY`; when every ground there lies above `fromY`, the lowest of them; 0 when no
    // ground covers the point. Where that ground lies at or below the surface of a shown
    // Water, the water's bed is the ground when it lies lower.
    [[nodiscard]] float groundHeight(float x, float z, float fromY = 1e9f) const;
    // The deepest shown Water over the ground that something with its feet at `feet`
    // stands on (as walkHeight finds it); none on dry land, or on a deck above the water.
    [[nodiscard]] const Water* waterAt(Vec3 feet) const;
    // How deep that water is there, from its surface down to the ground; 0 without one.
    [[nodiscard]] float waterDepth(Vec3 feet) const;
    // The ground that something walking with its feet at `feet` stands on: it climbs up
    // to kStepHeight and follows the ground down.
    [[nodiscard]] float walkHeight(Vec3 feet) const;
    // What a falling body with the given footprint lands on: the ground, or the top of a
    // solid box collider under it (as collidersNear finds them), whichever is highest at or
    // below `fromY`. Colliders of `body` and its descendants are left out.
    [[nodiscard]] float supportHeight(const Aabb& footprint, float fromY, const GameObject& body) const;

    // Colliders and grounds join the world while they are shown and enabled.
    void attach(Collider& collider);
    void detach(Collider& collider);
    void attach(Ground& ground);
    void detach(Ground& ground);
    void attach(Water& water);
    void detach(Water& water);
    // An object carrying an attached collider moved, or a parent of it.
    void objectMoved(GameObject& object) override;

    static constexpr float kGravity = -9.81f;
    static constexpr float kStepHeight = 0.5f;

private:
    using Pair = std::pair<const Collider*, const Collider*>;
    struct Live {
        Collider* collider;
        Shape shape;
        Aabb bounds;
    };

    // The attached colliders in scene order (sorted again after a collider came; moving an
    // object to another parent alone keeps the old order).
    [[nodiscard]] const std::vector<Component*>& colliders() const;
    // Brings `live_` and the grid up to date with every attached collider as it stands now,
    // and takes the move reports.
    void refresh() const;
    // Brings them up to date when colliders came or went since, or too many moved for the
    // grid to be worth asking.
    void refreshIfStale() const;
    [[nodiscard]] static Pair key(const Collider* a, const Collider* b);
    void deliver(Collider& a, Collider& b);
    // The ground height without the beds of water.
    [[nodiscard]] float dryGroundHeight(float x, float z, float fromY) const;

    Scene& scene_;
    std::set<Pair> overlapping_;
    mutable OrderedComponents colliders_;
    std::vector<Ground*> grounds_;
    std::vector<Water*> waters_;
    // As of the last refresh: the attached colliders in scene order with their shapes, and
    // the grid of their bounds (box i is live_[i]).
    mutable std::vector<Live> live_;
    mutable BroadPhase grid_;
    mutable std::vector<BroadPhase::Box> boxes_;
    mutable bool collidersChanged_ = true; // colliders came or went since the refresh
    // Objects reported moved since the refresh, each once.
    mutable std::vector<GameObject*> moved_;
    // Scratch of the contact step and of queries.
    mutable std::vector<BroadPhase::Pair> pairs_;
    mutable std::vector<std::uint32_t> near_;
};

} // namespace wm
