/*
 * Finds which colliders overlap, tells both sides when a contact begins, and answers ray, box,
 * ground and water queries. A collider's record sits in a slot and is filed in one of three
 * stores: a settled structure, a smaller grid for loose ones that moved, and a plain list of fresh
 * ones. Reported moves are gathered and taken up by the next step or by the next ray or box query.
 * A step pairs either the whole world or just what changed, then delivers the new contacts in
 * scene order. The queries are const but write to shared caches.
 */
#include "platform/world/PhysicsWorld.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "platform/core/Scene.h"
#include "platform/world/Collider.h"
#include "platform/world/Ground.h"
#include "platform/world/Water.h"

namespace wm {

namespace {
// Climbs from the object's parent upward, so an object is not its own ancestor; sameBody compares
// the two for that reason.
bool isAncestor(const GameObject& ancestor, const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// One object, or an object and one of its descendants: parts of one character.
bool sameBody(const GameObject& a, const GameObject& b) { return &a == &b || isAncestor(a, b) || isAncestor(b, a); }
} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), colliders_(scene.tree()) {}

PhysicsWorld& PhysicsWorld::of(const Scene& scene) { return scene.system<PhysicsWorld>(); }

// Puts the two in one fixed order, so (a, b) and (b, a) are the same entry in the contact set.
// std::less gives a total order for unrelated pointers, which a plain < does not promise.
PhysicsWorld::Pair PhysicsWorld::key(const Collider* a, const Collider* b) {
    return std::less<const Collider*>{}(a, b) ? Pair{a, b} : Pair{b, a};
}

void PhysicsWorld::attach(Collider& collider) {
    colliders_.insert(collider);
    ranksStale_ = true;
    scene_.watchMoves(collider.gameObject(), true);
    // A collider that left since the last step and comes back keeps its record and its
    // contacts; it may have moved meanwhile, unwatched.
    std::uint32_t slot = collider.slot_;
    // A slot number counts as the collider's own when the record there points back at it.
    // Otherwise it takes a freed slot or adds a new one, and the four arrays indexed by slot grow
    // together.
    if (slot >= placed_.size() || placed_[slot].collider != &collider) {
        if (freeSlots_.empty()) {
            slot = static_cast<std::uint32_t>(placed_.size());
            placed_.emplace_back();
            measures_.emplace_back();
            touching_.emplace_back();
            seen_.push_back(0);
        } else {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        }
        placed_[slot] = Placed{};
        placed_[slot].collider = &collider;
        // Cleared so that markUnplaced below puts the slot on its list; it skips a slot that is
        // already flagged.
        placed_[slot].unplaced = false;
        collider.slot_ = slot;
    }
    placed_[slot].left = false;
    markUnplaced(slot);
    markChanged(slot);
}

// Flags the record and queues its slot, nothing more. Contacts and slot are cleared away by
// forgetLeft during the next step, because the collider may be attached again before then.
void PhysicsWorld::detach(Collider& collider) {
    colliders_.erase(collider);
    ranksStale_ = true;
    scene_.watchMoves(collider.gameObject(), false);
    if (Placed* p = placedOf(collider)) {
        p->left = true;
        left_.push_back(collider.slot_);
    }
}

void PhysicsWorld::attach(Ground& ground) { grounds_.push_back(&ground); }

void PhysicsWorld::detach(Ground& ground) { std::erase(grounds_, &ground); }

void PhysicsWorld::attach(Water& water) { waters_.push_back(&water); }

void PhysicsWorld::detach(Water& water) { std::erase(waters_, &water); }

void PhysicsWorld::objectMoved(GameObject& object) { moved_.push_back(&object); }

const std::vector<Component*>& PhysicsWorld::colliders() const { return colliders_.inOrderOfLastInsert(); }

// The number of changes above which rebuilding is preferred to updating: an eighth of the
// colliders, but at least 32. For 100 colliders it is 32, for 800 it is 100.
std::size_t PhysicsWorld::mostChanged() const { return std::max<std::size_t>(32, colliders().size() / 8); }

// Null for a collider without a slot here, and also for one that has left while its record still
// waits for forgetLeft.
PhysicsWorld::Placed* PhysicsWorld::placedOf(const Collider& collider) const {
    std::uint32_t slot = collider.slot_;
    if (slot >= placed_.size() || placed_[slot].collider != &collider || placed_[slot].left) return nullptr;
    return &placed_[slot];
}

// The flag keeps a slot from being listed twice, so flag and list have to be cleared together, as
// detectContacts does.
void PhysicsWorld::markChanged(std::uint32_t slot) const {
    if (std::exchange(placed_[slot].changed, true)) return;
    changed_.push_back(slot);
}

void PhysicsWorld::markUnplaced(std::uint32_t slot) const {
    if (std::exchange(placed_[slot].unplaced, true)) return;
    unplaced_.push_back(slot);
}

// Reads shape, bounds and measures afresh and stamps the record with the current step, by which
// findReshaped knows it is up to date. The box in the settled structure or the loose grid stays as
// it was, so the caller has to file the record anew.
void PhysicsWorld::measure(Placed& p) const {
    p.shape = p.collider->worldShape();
    p.bounds = boundsOf(p.shape);
    Collider::Measures& m = measures_[p.collider->slot_];
    m = p.collider->measures();
    p.trigger = m.isTrigger;
    p.placedAt = steps_;
    p.unplaced = false;
}

void PhysicsWorld::place(std::uint32_t slot) const {
    Placed& p = placed_[slot];
    p.unplaced = false;
    if (p.left) return;
    measure(p);
    // The old box stays in the settled structure until the next rebuild. Searches pass over it
    // because the record is no longer marked Settled.
    if (p.kept == Kept::Settled) settledStale_ = true;
    if (p.kept != Kept::Fresh) {
        p.kept = Kept::Fresh;
        fresh_.push_back(slot);
    }
}

// Brings the records up to date with the reported moves. Queries call it between steps too, so it
// does no pairing itself: it marks what moved as changed and leaves the contacts to the next step.
void PhysicsWorld::placeChanges() const {
    if (moved_.size() > mostChanged()) {
        // Most of the world moved: all of it is placed and settled anew, which costs no more.
        for (Placed& p : placed_)
            if (p.collider && !p.left) measure(p);
        unplaced_.clear();
        settleAll();
        allChanged_ = true;
        allPlacedAt_ = steps_;
    } else {
        for (GameObject* o : moved_)
            for (auto& c : o->components())
                if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && placedOf(*collider)) {
                    markUnplaced(collider->slot_);
                    markChanged(collider->slot_);
                }
    }
    for (GameObject* o : moved_) scene_.moveTaken(*o);
    moved_.clear();
    for (std::uint32_t slot : unplaced_)
        if (placed_[slot].unplaced) place(slot);
    unplaced_.clear();
    // A rank is a position in colliders(), so one collider coming or going can shift many others.
    // They are numbered again here, before entered pairs or query results are sorted by them.
    if (ranksStale_) {
        const auto& all = colliders();
        for (std::size_t i = 0; i < all.size(); ++i)
            placed_[static_cast<Collider*>(all[i])->slot_].rank = static_cast<std::uint32_t>(i);
        ranksStale_ = false;
    }
}

// Catches a change of measures, such as the trigger flag, on a collider that did not move. The
// measures stored at its last placing are compared with the present ones, and a difference is
// handled like a move.
void PhysicsWorld::findReshaped() const {
    if (allPlacedAt_ == steps_) return; // every one was placed in this step
    for (Component* c : colliders()) {
        auto* collider = static_cast<Collider*>(c);
        Placed& p = placed_[collider->slot_];
        if (p.placedAt == steps_ || measures_[collider->slot_] == collider->measures()) continue;
        markChanged(collider->slot_);
        place(collider->slot_);
    }
}

// Files the attached colliders anew in the settled structure and empties the other two stores.
// boxes_ and settledSlots_ are filled side by side, so box number i of a search stands for slot
// settledSlots_[i]. The two numbers differ as soon as a slot is skipped.
void PhysicsWorld::settleAll() const {
    boxes_.clear();
    settledSlots_.clear();
    for (std::uint32_t slot = 0; slot < placed_.size(); ++slot) {
        Placed& p = placed_[slot];
        if (!p.collider || p.left) continue;
        p.kept = Kept::Settled;
        boxes_.push_back({p.bounds, p.trigger});
        settledSlots_.push_back(slot);
    }
    settled_.build(boxes_);
    // Those still loose or fresh have left since.
    for (const auto* list : {&loose_, &fresh_})
        for (std::uint32_t slot : *list)
            if (placed_[slot].kept != Kept::Settled) placed_[slot].kept = Kept::Nowhere;
    loose_.clear();
    fresh_.clear();
    looseGrid_.build({});
    settledStale_ = false;
}

// Keeps the plain scan over fresh_ in looseNear short: afterwards the list holds at most
// kMostFresh entries.
void PhysicsWorld::tidyLoose() const {
    if (fresh_.size() > kMostFresh) loosenFresh();
}

void PhysicsWorld::loosenFresh() const {
    if (loose_.size() + fresh_.size() > mostChanged()) {
        settleAll();
        return;
    }
    // A loose collider that moved again is marked Fresh but still listed here. Dropping it first
    // keeps it from being listed twice when the loop below adds it back.
    std::erase_if(loose_, [this](std::uint32_t slot) { return placed_[slot].kept != Kept::Loose; });
    for (std::uint32_t slot : fresh_)
        if (placed_[slot].kept == Kept::Fresh) {
            placed_[slot].kept = Kept::Loose;
            loose_.push_back(slot);
        }
    fresh_.clear();
    boxes_.clear();
    for (std::uint32_t slot : loose_) boxes_.push_back({placed_[slot].bounds, placed_[slot].trigger});
    looseGrid_.build(boxes_);
}

// Gives slots, while the grid answers with positions in loose_. Entries that have moved or left
// since the grid was built are dropped, and the fresh ones, which the grid does not hold, are
// compared one by one.
void PhysicsWorld::looseNear(const Aabb& box, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (!loose_.empty()) {
        looseGrid_.overlapping(box, out);
        std::erase_if(out, [this](std::uint32_t& entry) {
            entry = loose_[entry]; // from the box's number to its slot
            return placed_[entry].kept != Kept::Loose || placed_[entry].left;
        });
    }
    for (std::uint32_t slot : fresh_)
        if (const Placed& p = placed_[slot]; p.kept == Kept::Fresh && !p.left && box.overlaps(p.bounds))
            out.push_back(slot);
}

// Two solids make no contact, and neither do parts of one body. The broad phase compares boxes, so
// the exact shapes are tested here, last because that is the finest test.
bool PhysicsWorld::touch(const Placed& a, const Placed& b) const {
    if (!a.trigger && !b.trigger) return false;
    return !sameBody(a.collider->gameObject(), b.collider->gameObject()) && overlaps(a.shape, b.shape);
}

void PhysicsWorld::addContact(std::uint32_t a, std::uint32_t b) {
    overlapping_.insert(key(placed_[a].collider, placed_[b].collider));
    touching_[a].push_back(b);
    touching_[b].push_back(a);
}

// Takes b off the list of a and leaves the list of b alone, so a caller that ends a contact
// handles both directions. The last entry fills the gap, which spares shifting the rest.
void PhysicsWorld::unlink(std::uint32_t a, std::uint32_t b) {
    auto& of = touching_[a];
    if (auto at = std::find(of.begin(), of.end(), b); at != of.end()) {
        *at = of.back();
        of.pop_back();
    }
}

// pairAll renews the contact set but not the partner lists by slot. They are rebuilt from the set
// here, before pairChanged uses them to find the contacts of a changed collider.
void PhysicsWorld::relink() {
    for (Component* c : colliders()) touching_[static_cast<Collider*>(c)->slot_].clear();
    for (auto [a, b] : overlapping_) {
        if (!placedOf(*a) || !placedOf(*b)) continue;
        touching_[a->slot_].push_back(b->slot_);
        touching_[b->slot_].push_back(a->slot_);
    }
    linked_ = true;
}

void PhysicsWorld::forgetLeft() {
    if (left_.empty()) return;
    // Done before the slots are freed: a slot given out anew could otherwise stand in fresh_
    // twice.
    std::erase_if(fresh_, [this](std::uint32_t slot) { return placed_[slot].left; });
    for (std::uint32_t slot : left_) {
        Placed& p = placed_[slot];
        if (!p.left) continue; // it came back
        if (linked_)
            for (std::uint32_t other : touching_[slot]) {
                overlapping_.erase(key(p.collider, placed_[other].collider));
                unlink(other, slot);
            }
        if (p.kept == Kept::Settled) settledStale_ = true;
        // Writes to the collider itself, so a detached collider must stay alive until this has
        // run.
        p.collider->slot_ = kNoSlot;
        p = Placed{};
        p.unplaced = false;
        touching_[slot].clear();
        freeSlots_.push_back(slot);
    }
    left_.clear();
}

// Pairs the whole world from scratch. Pairs that were not in the former set are the new contacts;
// a pair that no longer overlaps drops out without any call to its components. Scripted contacts
// last only if their shapes really overlap.
void PhysicsWorld::pairAll(std::vector<BroadPhase::Pair>& entered) {
    forgetLeft();
    if (settledStale_ || !loose_.empty() || !fresh_.empty()) settleAll();
    pairs_.clear();
    settled_.overlappingPairs(pairs_);
    std::set<Pair> now;
    for (auto [i, j] : pairs_) {
        const Placed& a = placed_[settledSlots_[i]];
        const Placed& b = placed_[settledSlots_[j]];
        if (!touch(a, b)) continue;
        Pair pair = key(a.collider, b.collider);
        now.insert(pair);
        if (!overlapping_.contains(pair)) entered.push_back(std::minmax(a.rank, b.rank));
    }
    overlapping_ = std::move(now);
    scripted_.clear();
    linked_ = false;
}

// Pairs again just the colliders that changed. Their contacts are taken out, remembered in dropped
// and searched for anew; a pair found counts as entered when it is neither in the set nor in
// dropped. Contacts between two unchanged colliders stay untouched, which saves testing them.
void PhysicsWorld::pairChanged(std::vector<BroadPhase::Pair>& entered) {
    if (!linked_) relink();
    forgetLeft();
    // Scripted contacts, and those of the colliders that changed, are taken out; those
    // found again are no new contacts.
    std::vector<Pair> dropped;
    for (Pair pair : scripted_) {
        if (!overlapping_.erase(pair)) continue;
        dropped.push_back(pair);
        Placed* a = placedOf(*pair.first);
        Placed* b = placedOf(*pair.second);
        if (a && b) {
            unlink(pair.first->slot_, pair.second->slot_);
            unlink(pair.second->slot_, pair.first->slot_);
        }
    }
    scripted_.clear();
    for (std::uint32_t slot : changed_) {
        Placed& p = placed_[slot];
        for (std::uint32_t other : touching_[slot]) {
            Pair pair = key(p.collider, placed_[other].collider);
            if (overlapping_.erase(pair)) dropped.push_back(pair);
            unlink(other, slot);
        }
        touching_[slot].clear();
    }
    // The binary search below needs this order.
    std::sort(dropped.begin(), dropped.end());
    if (loose_.size() + fresh_.size() > mostChanged()) settleAll();
    tidyLoose();
    std::vector<std::uint32_t> loose;
    for (std::uint32_t slot : changed_) {
        const Placed& p = placed_[slot];
        if (!p.collider) continue; // it left
        auto consider = [&](std::uint32_t other) {
            const Placed& o = placed_[other];
            // When both sides changed, the lower slot reports the pair: with 3 and 7 changed, 3
            // takes up 7 and 7 skips 3, so the contact is not added twice.
            if (other == slot || o.left || (o.changed && other < slot) || !touch(p, o)) return;
            Pair pair = key(p.collider, o.collider);
            bool before = overlapping_.contains(pair) || std::binary_search(dropped.begin(), dropped.end(), pair);
            addContact(slot, other);
            if (!before) entered.push_back(std::minmax(p.rank, o.rank));
        };
        near_.clear();
        settled_.overlapping(p.bounds, near_);
        for (std::uint32_t box : near_)
            if (placed_[settledSlots_[box]].kept == Kept::Settled) consider(settledSlots_[box]);
        looseNear(p.bounds, loose);
        for (std::uint32_t other : loose) consider(other);
    }
}

// The order matters. The step number rises first, so placedAt tells this step's placings from
// earlier ones; then records and ranks are brought up to date, then pairs are found, and the
// handlers run last, when the pairing is complete.
void PhysicsWorld::detectContacts() {
    // Bodies moved, and a script may have changed a size.
    ++steps_;
    placeChanges();
    findReshaped();
    std::vector<BroadPhase::Pair> entered; // ranks in scene order
    if (allChanged_ || changed_.size() > mostChanged()) pairAll(entered);
    else pairChanged(entered);
    // Cleared before the handlers run, so whatever they mark as changed is left for the next step.
    for (std::uint32_t slot : changed_) placed_[slot].changed = false;
    changed_.clear();
    allChanged_ = false;
    std::sort(entered.begin(), entered.end());
    // Contacts may hide things or ask for colliders near a box, which places them anew.
    const auto& all = colliders();
    std::vector<std::pair<Collider*, Collider*>> contacts;
    contacts.reserve(entered.size());
    for (auto [i, j] : entered) contacts.emplace_back(static_cast<Collider*>(all[i]), static_cast<Collider*>(all[j]));
    for (auto [first, second] : contacts) {
        Collider& a = *first;
        Collider& b = *second;
        // An earlier contact of this step may have hidden one side: it then enters anew
        // when shown again.
        if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled()) {
            overlapping_.erase(key(&a, &b));
            continue;
        }
        deliver(a, b);
    }
}

// Compares bounding boxes, so a caller that needs a true overlap has to test the shapes. The
// search works in shared buffers, but the result is a list of its own, in scene order, which stays
// intact when another query follows.
std::vector<Collider*> PhysicsWorld::collidersNear(const Aabb& box) const {
    // Those that moved since the last step are placed where they stand first.
    if (!unplaced_.empty() || !moved_.empty()) placeChanges();
    tidyLoose();
    found_.clear(); // (rank, slot), to be sorted into scene order
    if (!settledSlots_.empty()) {
        near_.clear();
        settled_.overlapping(box, near_);
        for (std::uint32_t i : near_)
            if (const Placed& p = placed_[settledSlots_[i]]; p.kept == Kept::Settled && !p.left)
                found_.emplace_back(p.rank, settledSlots_[i]);
    }
    looseNear(box, near_);
    for (std::uint32_t slot : near_) found_.emplace_back(placed_[slot].rank, slot);
    std::sort(found_.begin(), found_.end());
    std::vector<Collider*> out;
    out.reserve(found_.size());
    for (auto [rank, slot] : found_) out.push_back(placed_[slot].collider);
    return out;
}

void PhysicsWorld::deliver(Collider& a, Collider& b) {
    // The solid side is the one that moved in; of two volumes, the first in scene order.
    if (a.isTrigger && !b.isTrigger) deliverTriggerEnter(b, a);
    else deliverTriggerEnter(a, b);
}

// The mover's components hear of the contact before the volume's do.
void PhysicsWorld::deliverTriggerEnter(Collider& mover, Collider& volume) {
    forEachActiveComponent(&mover.gameObject(), [&volume](Component& c) { c.onTriggerEnter(volume); });
    forEachActiveComponent(&volume.gameObject(), [&mover](Component& c) { c.onTriggerEnter(mover); });
}

// The pair counts as overlapping until the next step, which keeps it only if it does;
// both sides are paired anew there.
void PhysicsWorld::enterContact(Collider& mover, Collider& volume) {
    overlapping_.insert(key(&mover, &volume));
    // If the two really overlap at the next step, the pair is recognised as known and brings no
    // second onTriggerEnter.
    scripted_.push_back(key(&mover, &volume));
    for (Collider* c : {&mover, &volume})
        if (placedOf(*c)) markChanged(c->slot_);
    deliverTriggerEnter(mover, volume);
}

// Marks both sides as changed, so the next step tests them again: if they still overlap, the
// contact counts as new and is delivered once more. When either side has left, dropping the pair
// from the set is enough.
void PhysicsWorld::forgetContact(const Collider* a, const Collider* b) {
    overlapping_.erase(key(a, b));
    if (!placedOf(*a) || !placedOf(*b)) return;
    if (linked_) {
        unlink(a->slot_, b->slot_);
        unlink(b->slot_, a->slot_);
    }
    markChanged(a->slot_);
    markChanged(b->slot_);
}

bool PhysicsWorld::inContact(const Collider* a, const Collider* b) const { return overlapping_.contains(key(a, b)); }

// A direction of zero length hits nothing, and a maxDistance of 0 or less means no limit. Of two
// hits at the same distance the lower rank wins, so the answer does not depend on which store is
// searched first.
std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            RayTriggers triggers) const {
    Vec3 dir = direction.normalized();
    if (dir.length() == 0) return std::nullopt;
    if (!unplaced_.empty() || !moved_.empty()) placeChanges();
    const float length = maxDistance > 0 ? maxDistance : std::numeric_limits<float>::infinity();
    const std::uint32_t ray = ++rays_;
    std::optional<std::uint32_t> best;
    float nearest = 0;
    auto test = [&](std::uint32_t slot) {
        const Placed& p = placed_[slot];
        // Stamping the slot with this ray's number means a collider that turns up in several
        // stretches is tested once.
        if (p.left || std::exchange(seen_[slot], ray) == ray) return;
        if (triggers == RayTriggers::Ignore && p.collider->isTrigger) return;
        auto t = rayEntry(p.shape, origin, dir);
        if (!t || *t > length) return;
        if (best && (*t > nearest || (*t == nearest && p.rank > placed_[*best].rank))) return;
        best = slot;
        nearest = *t;
    };
    // The moved ones, then the settled ones near the ray, nearest first, up to the stretch
    // that reaches past the nearest hit so far.
    for (std::uint32_t slot : loose_)
        if (placed_[slot].kept == Kept::Loose) test(slot);
    for (std::uint32_t slot : fresh_) test(slot);
    auto walk = settled_.walk(origin, dir, length);
    float reach = 0;
    while (walk.next(near_, reach)) {
        for (std::uint32_t box : near_)
            if (placed_[settledSlots_[box]].kept == Kept::Settled) test(settledSlots_[box]);
        // The margin allows for rounding near the end of a stretch. At a reach of 100 it is 0.002:
        // a nearest hit at 99.997 ends the walk, one at 99.999 looks at the next stretch too.
        if (best && nearest < reach - (1e-3f + reach * 1e-5f)) break;
    }
    if (!best) return std::nullopt;
    Collider* c = placed_[*best].collider;
    return RayHit{c, &c->gameObject(), nearest, origin + dir * nearest};
}

// Leaves out triggers and the parts of the given body; with a null body no solid is left out for
// that reason. Shapes are read from the colliders again, not taken from the stored records.
std::vector<SolidShape> PhysicsWorld::solidsNear(const Aabb& region, const GameObject* body) const {
    std::vector<SolidShape> out;
    for (Collider* c : collidersNear(region)) {
        if (c->isTrigger || (body && sameBody(*body, c->gameObject()))) continue;
        Shape shape = c->worldShape();
        out.push_back({c, shape, boundsOf(shape)});
    }
    return out;
}

// Water lowers the ground to its bed where the ground is not above the surface: with ground and
// surface at 0 and a depth of 1.5 the result is -1.5. Ground at 2 over that water, such as a
// bridge, stays 2. A depth of 0 changes nothing.
float PhysicsWorld::groundHeight(float x, float z, float fromY) const {
    float ground = dryGroundHeight(x, z, fromY);
    float lowest = ground;
    for (const Water* w : waters_)
        if (ground <= w->surface()) lowest = std::min(lowest, w->surface() - w->depthAt(x, z));
    return lowest;
}

// Gives the deepest water at that spot, or null when none has a depth above 0. Water whose surface
// lies below the ground underfoot is passed over, so someone on a bridge is not in the river.
const Water* PhysicsWorld::waterAt(Vec3 feet) const {
    float fromY = feet.y + kStepHeight;
    float ground = dryGroundHeight(feet.x, feet.z, fromY);
    const Water* deepest = nullptr;
    float most = 0;
    for (const Water* w : waters_) {
        if (ground > w->surface()) continue;
        float depth = w->depthAt(feet.x, feet.z);
        if (depth > most) {
            most = depth;
            deepest = w;
        }
    }
    return deepest;
}

// Measured from the surface down to where the feet would stand, which can be lower than the
// water's own bed: with the surface at 1, a depth of 0.5 and ground at 0, the result is 1.
float PhysicsWorld::waterDepth(Vec3 feet) const {
    const Water* water = waterAt(feet);
    return water ? std::max(0.0f, water->surface() - walkHeight(feet)) : 0.0f;
}

// Picks the highest ground at or below fromY, else the lowest one above it, else 0. With grounds
// at 0, 3 and 8, a fromY of 5 gives 3 and a fromY of -1 gives 0.
float PhysicsWorld::dryGroundHeight(float x, float z, float fromY) const {
    std::optional<float> below, above;
    for (const Ground* g : grounds_) {
        float h = 0;
        if (!g->heightAt(x, z, h)) continue;
        if (h <= fromY) below = std::max(h, below.value_or(h));
        else above = std::min(h, above.value_or(h));
    }
    return below.value_or(above.value_or(0.0f));
}

// Looking from kStepHeight above the feet lets slightly higher ground count as a step up.
float PhysicsWorld::walkHeight(Vec3 feet) const { return groundHeight(feet.x, feet.z, feet.y + kStepHeight); }

// Starts from the ground under the middle of the footprint and raises it to the highest fitting
// collider top that is not above fromY. With ground at 0, fromY 1.2 and tops at 0.5, 1 and 2, the
// result is 1.
float PhysicsWorld::supportHeight(const Aabb& footprint, float fromY, const GameObject& body) const {
    Vec3 middle = footprint.center();
    float support = groundHeight(middle.x, middle.z, fromY);
    // Only a top between the ground and fromY can hold the body up.
    Aabb column{{footprint.min.x, support, footprint.min.z}, {footprint.max.x, fromY, footprint.max.z}};
    // With fromY below the ground the column would be upside down, and no top could lie in it.
    if (column.min.y > column.max.y) return support;
    for (const Collider* c : collidersNear(column)) {
        if (c->isTrigger || !c->holdsUpBodies() || sameBody(body, c->gameObject())) continue;
        Aabb b = c->worldBounds();
        if (b.max.y <= fromY && b.max.y > support && b.overlapsFromAbove(footprint)) support = b.max.y;
    }
    return support;
}

} // namespace wm
