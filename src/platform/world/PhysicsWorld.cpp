#include "platform/world/PhysicsWorld.h"

#include <algorithm>
#include <functional>

#include "platform/core/Scene.h"
#include "platform/world/Collider.h"
#include "platform/world/Ground.h"
#include "platform/world/Water.h"

namespace wm {

namespace {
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

PhysicsWorld::Pair PhysicsWorld::key(const Collider* a, const Collider* b) {
    return std::less<const Collider*>{}(a, b) ? Pair{a, b} : Pair{b, a};
}

void PhysicsWorld::attach(Collider& collider) {
    colliders_.insert(collider);
    collidersChanged_ = true;
    scene_.watchMoves(collider.gameObject(), true);
}

void PhysicsWorld::detach(Collider& collider) {
    colliders_.erase(collider);
    collidersChanged_ = true;
    scene_.watchMoves(collider.gameObject(), false);
}

void PhysicsWorld::attach(Ground& ground) { grounds_.push_back(&ground); }

void PhysicsWorld::detach(Ground& ground) { std::erase(grounds_, &ground); }

void PhysicsWorld::attach(Water& water) { waters_.push_back(&water); }

void PhysicsWorld::detach(Water& water) { std::erase(waters_, &water); }

void PhysicsWorld::objectMoved(GameObject& object) { moved_.push_back(&object); }

const std::vector<Component*>& PhysicsWorld::colliders() const { return colliders_.inOrderOfLastInsert(); }

void PhysicsWorld::refresh() const {
    const auto& all = colliders();
    live_.clear();
    boxes_.clear();
    live_.reserve(all.size());
    boxes_.reserve(all.size());
    for (Component* c : all) {
        auto* collider = static_cast<Collider*>(c);
        collider->slot_ = static_cast<std::uint32_t>(live_.size());
        Shape shape = collider->worldShape();
        live_.push_back({collider, shape, boundsOf(shape)});
        boxes_.push_back({live_.back().bounds, collider->isTrigger});
    }
    grid_.build(boxes_);
    for (GameObject* o : moved_) scene_.moveTaken(*o);
    moved_.clear();
    collidersChanged_ = false;
}

void PhysicsWorld::refreshIfStale() const {
    // Past this many moved colliders a query would cost more than placing them all again.
    const std::size_t mostMoved = std::max<std::size_t>(32, live_.size() / 8);
    if (collidersChanged_ || moved_.size() > mostMoved) refresh();
}

void PhysicsWorld::detectContacts() {
    // Every collider is placed anew: bodies moved, and a script may have changed a size.
    refresh();
    pairs_.clear();
    grid_.overlappingPairs(pairs_);
    std::set<Pair> now;
    std::vector<BroadPhase::Pair> entered; // indices in scene order
    for (auto [i, j] : pairs_) {
        const Live& a = live_[i];
        const Live& b = live_[j];
        if (sameBody(a.collider->gameObject(), b.collider->gameObject()) || !overlaps(a.shape, b.shape)) continue;
        Pair pair = key(a.collider, b.collider);
        now.insert(pair);
        if (!overlapping_.contains(pair)) entered.push_back({i, j});
    }
    overlapping_ = std::move(now);
    std::sort(entered.begin(), entered.end());
    // Contacts may hide things or ask for colliders near a box, which places them anew.
    std::vector<std::pair<Collider*, Collider*>> contacts;
    contacts.reserve(entered.size());
    for (auto [i, j] : entered) contacts.emplace_back(live_[i].collider, live_[j].collider);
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

std::vector<Collider*> PhysicsWorld::collidersNear(const Aabb& box) const {
    refreshIfStale();
    // The grid as of the last refresh, but for the colliders that moved since: those are
    // tested where they stand now.
    near_.clear();
    grid_.overlapping(box, near_);
    std::erase_if(near_, [this](std::uint32_t i) { return live_[i].collider->gameObject().moveReported(); });
    for (GameObject* o : moved_)
        for (auto& c : o->components()) {
            auto* collider = dynamic_cast<Collider*>(c.get());
            if (!collider || collider->slot_ >= live_.size() || live_[collider->slot_].collider != collider) continue;
            if (box.overlaps(collider->worldBounds())) near_.push_back(collider->slot_);
        }
    std::sort(near_.begin(), near_.end());
    near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
    std::vector<Collider*> out;
    out.reserve(near_.size());
    for (std::uint32_t i : near_) out.push_back(live_[i].collider);
    return out;
}

void PhysicsWorld::deliver(Collider& a, Collider& b) {
    // The solid side is the one that moved in; of two volumes, the first in scene order.
    if (a.isTrigger && !b.isTrigger) deliverTriggerEnter(b, a);
    else deliverTriggerEnter(a, b);
}

void PhysicsWorld::deliverTriggerEnter(Collider& mover, Collider& volume) {
    forEachActiveComponent(&mover.gameObject(), [&volume](Component& c) { c.onTriggerEnter(volume); });
    forEachActiveComponent(&volume.gameObject(), [&mover](Component& c) { c.onTriggerEnter(mover); });
}

void PhysicsWorld::enterContact(Collider& mover, Collider& volume) {
    overlapping_.insert(key(&mover, &volume));
    deliverTriggerEnter(mover, volume);
}

void PhysicsWorld::forgetContact(const Collider* a, const Collider* b) { overlapping_.erase(key(a, b)); }

bool PhysicsWorld::inContact(const Collider* a, const Collider* b) const { return overlapping_.contains(key(a, b)); }

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            RayTriggers triggers) const {
    Vec3 dir = direction.normalized();
    if (dir.length() == 0) return std::nullopt;
    std::optional<RayHit> best;
    for (Component* c : colliders()) {
        auto* collider = static_cast<Collider*>(c);
        if (triggers == RayTriggers::Ignore && collider->isTrigger) continue;
        auto t = rayEntry(collider->worldShape(), origin, dir);
        if (!t || (maxDistance > 0 && *t > maxDistance) || (best && *t >= best->distance)) continue;
        best = RayHit{collider, &collider->gameObject(), *t, origin + dir * *t};
    }
    return best;
}

std::vector<SolidShape> PhysicsWorld::solidsNear(const Aabb& region, const GameObject* body) const {
    std::vector<SolidShape> out;
    for (Collider* c : collidersNear(region)) {
        if (c->isTrigger || (body && sameBody(*body, c->gameObject()))) continue;
        Shape shape = c->worldShape();
        out.push_back({c, shape, boundsOf(shape)});
    }
    return out;
}

float PhysicsWorld::groundHeight(float x, float z, float fromY) const {
    float ground = dryGroundHeight(x, z, fromY);
    float lowest = ground;
    for (const Water* w : waters_)
        if (ground <= w->surface()) lowest = std::min(lowest, w->surface() - w->depthAt(x, z));
    return lowest;
}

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

float PhysicsWorld::waterDepth(Vec3 feet) const {
    const Water* water = waterAt(feet);
    return water ? std::max(0.0f, water->surface() - walkHeight(feet)) : 0.0f;
}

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

float PhysicsWorld::walkHeight(Vec3 feet) const { return groundHeight(feet.x, feet.z, feet.y + kStepHeight); }

float PhysicsWorld::supportHeight(const Aabb& footprint, float fromY, const GameObject& body) const {
    Vec3 middle = footprint.center();
    float support = groundHeight(middle.x, middle.z, fromY);
    // Only a top between the ground and fromY can hold the body up.
    Aabb column{{footprint.min.x, support, footprint.min.z}, {footprint.max.x, fromY, footprint.max.z}};
    if (column.min.y > column.max.y) return support;
    for (const Collider* c : collidersNear(column)) {
        if (c->isTrigger || !c->holdsUpBodies() || sameBody(body, c->gameObject())) continue;
        Aabb b = c->worldBounds();
        if (b.max.y <= fromY && b.max.y > support && b.overlapsFromAbove(footprint)) support = b.max.y;
    }
    return support;
}

} // namespace wm
