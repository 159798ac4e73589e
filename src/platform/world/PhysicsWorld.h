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
#include "platform/world/Collider.h"
#include "platform/world/Geometry.h"

namespace wm {

class Scene;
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
// after the bodies and controllers moved.
//
// The world keeps where each collider stands and what it touches from one step to the
// next, and works again only on what changed: the scene reports the colliders whose object
// (or a parent of it) moved, and a step also notices a collider whose own fields (size,
// centre, trigger) changed. Colliders that have stood still since the last settling live
// in one BroadPhase grid, made anew only when many have moved since; those that moved are
// kept beside it in a small grid of their own. A step finds the contacts of the colliders
// that changed alone; when many changed, it finds every contact anew.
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
    // the first collider in scene order wins. Colliders moved since the last step are met
    // where they stand now; a change of a collider's own size or centre counts from the
    // next step. Costs the grid cells near the ray up to the hit (or its end), not a walk
    // of every collider.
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
    static constexpr std::uint32_t kNoSlot = ~0u;

    // Where a collider's box is kept.
    enum class Kept : std::uint8_t {
        Nowhere, // not placed yet (it just came)
        Settled, // in settled_, where it stands
        Loose,   // in looseGrid_: it moved since settled_ was made
        Fresh,   // in fresh_: placed since looseGrid_ was made
    };
    // A collider of the world, as it was last placed; or one that left since the last
    // step, whose contacts end at the next one.
    struct Placed {
        Collider* collider = nullptr;
        Shape shape;
        Aabb bounds;
        std::uint32_t rank = 0;     // its place in scene order
        std::uint32_t placedAt = 0; // the step it was placed in (or after)
        Kept kept = Kept::Nowhere;
        bool unplaced = true; // to be placed where it stands now
        bool changed = false; // its contacts are to be found anew at the next step
        bool left = false;
        bool trigger = false; // as placed
    };

    // The attached colliders in scene order (sorted again after a collider came; moving an
    // object to another parent alone keeps the old order).
    [[nodiscard]] const std::vector<Component*>& colliders() const;
    // Past this many moved colliders it is cheaper to place and pair them all again.
    [[nodiscard]] std::size_t mostChanged() const;
    // The record of an attached collider, or nullptr.
    [[nodiscard]] Placed* placedOf(const Collider& collider) const;
    void markChanged(std::uint32_t slot) const;
    void markUnplaced(std::uint32_t slot) const;
    // Places the colliders that came or moved where they stand now (every one when many
    // moved), takes the move reports, and numbers them in scene order when colliders came
    // or went.
    void placeChanges() const;
    void place(std::uint32_t slot) const;
    // Its shape where it stands now.
    void measure(Placed& placed) const;
    // Marks the colliders whose own fields changed since they were placed.
    void findReshaped() const;
    // Puts every collider into settled_, where it stands.
    void settleAll() const;
    // The slots of the loose and fresh colliders whose bounds overlap `box`.
    void looseNear(const Aabb& box, std::vector<std::uint32_t>& out) const;
    // Puts the fresh colliders into the grid of the loose ones (or settles everything
    // when they are many); tidyLoose does when the fresh ones are too many to look at one
    // by one. Either may put colliders into another grid: done before a query asks them.
    void loosenFresh() const;
    void tidyLoose() const;
    // Past this many fresh ones, looked at one by one, the loose grid is made again.
    static constexpr std::size_t kMostFresh = 32;
    // The contacts of the step when many colliders changed: every pair anew.
    void pairAll(std::vector<BroadPhase::Pair>& entered);
    // The contacts of the step from those of the last one and the colliders that changed.
    void pairChanged(std::vector<BroadPhase::Pair>& entered);
    // Frees the records of the colliders that left, ending their contacts.
    void forgetLeft();
    // Whether two placed colliders touch: one is a trigger, they belong to two bodies, and
    // their shapes overlap.
    [[nodiscard]] bool touch(const Placed& a, const Placed& b) const;
    // The contacts as they stand kept as overlapping_ says, with each slot's touching_.
    void addContact(std::uint32_t a, std::uint32_t b);
    void unlink(std::uint32_t a, std::uint32_t b);
    void relink();
    [[nodiscard]] static Pair key(const Collider* a, const Collider* b);
    void deliver(Collider& a, Collider& b);
    // The ground height without the beds of water.
    [[nodiscard]] float dryGroundHeight(float x, float z, float fromY) const;

    Scene& scene_;
    // The pairs in contact at the last step, with those entered by script since.
    std::set<Pair> overlapping_;
    // Scripted contacts since the last step: they last only while their pair overlaps.
    std::vector<Pair> scripted_;
    mutable OrderedComponents colliders_;
    std::vector<Ground*> grounds_;
    std::vector<Water*> waters_;
    // The records by slot (a collider's slot_), with its own fields when it was placed and
    // the slots of those it is in contact with; and the slots free for new ones.
    mutable std::vector<Placed> placed_;
    mutable std::vector<Collider::Measures> measures_;
    std::vector<std::vector<std::uint32_t>> touching_;
    mutable std::vector<std::uint32_t> freeSlots_;
    mutable std::vector<std::uint32_t> unplaced_, changed_, left_;
    mutable bool ranksStale_ = true;    // colliders came or went since they were numbered
    mutable bool allChanged_ = false;   // every collider was placed anew since the last step
    mutable bool settledStale_ = false; // settled_ holds boxes of colliders that moved or left
    std::uint32_t steps_ = 0;
    mutable std::uint32_t allPlacedAt_ = ~0u; // the step in which all were last placed
    mutable bool linked_ = true;              // each slot's touching_ lists its pairs of overlapping_
    // The grid of the settled colliders (box i is settledSlots_[i]), that of the loose ones
    // (box i is loose_[i]), and the fresh ones.
    mutable BroadPhase settled_;
    mutable std::vector<std::uint32_t> settledSlots_;
    mutable BroadPhase looseGrid_;
    mutable std::vector<std::uint32_t> loose_, fresh_;
    // Objects reported moved since they were last placed, each once.
    mutable std::vector<GameObject*> moved_;
    // Scratch of the steps and queries.
    mutable std::vector<BroadPhase::Box> boxes_;
    mutable std::vector<BroadPhase::Pair> pairs_;
    mutable std::vector<std::uint32_t> near_;
    mutable std::vector<BroadPhase::Pair> found_; // (rank, slot)
    mutable std::vector<std::uint32_t> seen_;     // by slot: the ray that last tested it
    mutable std::uint32_t rays_ = 0;
};

} // namespace wm
