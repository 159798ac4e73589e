#include "platform/world/PhysicsWorld.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_set>

#include "platform/core/Scene.h"
#include "platform/world/Collider.h"
#include "platform/world/Ground.h"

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

PhysicsWorld::Pair PhysicsWorld::key(const Collider* a, const Collider* b) {
    return std::less<const Collider*>{}(a, b) ? Pair{a, b} : Pair{b, a};
}

void PhysicsWorld::attach(Collider& collider) {
    colliders_.push_back(&collider);
    collidersInOrder_ = false;
}

void PhysicsWorld::detach(Collider& collider) { std::erase(colliders_, &collider); }

void PhysicsWorld::attach(Ground& ground) { grounds_.push_back(&ground); }

void PhysicsWorld::detach(Ground& ground) { std::erase(grounds_, &ground); }

const std::vector<Collider*>& PhysicsWorld::colliders() const {
    if (collidersInOrder_) return colliders_;
    std::unordered_set<const Component*> attached(colliders_.begin(), colliders_.end());
    colliders_.clear();
    for (const GameObject* o : scene_.objects())
        for (auto& c : o->components())
            if (attached.contains(c.get())) colliders_.push_back(static_cast<Collider*>(c.get()));
    collidersInOrder_ = true;
    return colliders_;
}

std::vector<PhysicsWorld::Live> PhysicsWorld::liveColliders() const {
    std::vector<Live> out;
    out.reserve(colliders().size());
    for (Collider* c : colliders()) {
        Shape shape = c->worldShape();
        out.push_back({c, shape, boundsOf(shape)});
    }
    return out;
}

void PhysicsWorld::detectContacts() {
    std::vector<Live> live = liveColliders();
    // Sweep along x: after sorting by the left edge, a collider can only meet the ones
    // that start before its right edge.
    std::vector<std::size_t> order(live.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return live[a].bounds.min.x < live[b].bounds.min.x; });
    std::set<Pair> now;
    std::vector<std::pair<std::size_t, std::size_t>> entered; // indices in scene order
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Live& a = live[order[k]];
        for (std::size_t m = k + 1; m < order.size(); ++m) {
            const Live& b = live[order[m]];
            if (b.bounds.min.x > a.bounds.max.x) break;
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (!a.bounds.overlaps(b.bounds) || sameBody(a.collider->gameObject(), b.collider->gameObject())) continue;
            if (!overlaps(a.shape, b.shape)) continue;
            Pair pair = key(a.collider, b.collider);
            now.insert(pair);
            if (!overlapping_.contains(pair)) entered.push_back(std::minmax(order[k], order[m]));
        }
    }
    overlapping_ = std::move(now);
    std::sort(entered.begin(), entered.end());
    for (auto [i, j] : entered) {
        Collider& a = *live[i].collider;
        Collider& b = *live[j].collider;
        // An earlier contact of this step may have hidden one side: it then enters anew
        // when shown again.
        if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled()) {
            overlapping_.erase(key(&a, &b));
            continue;
        }
        deliver(a, b);
    }
}

void PhysicsWorld::deliver(Collider& a, Collider& b) {
    // The solid side is the one that moved in; of two volumes, the first in scene order.
    if (a.isTrigger && !b.isTrigger) scene_.deliverTriggerEnter(b, a);
    else scene_.deliverTriggerEnter(a, b);
}

void PhysicsWorld::enterContact(Collider& mover, Collider& volume) {
    overlapping_.insert(key(&mover, &volume));
    scene_.deliverTriggerEnter(mover, volume);
}

void PhysicsWorld::forgetContact(const Collider* a, const Collider* b) { overlapping_.erase(key(a, b)); }

bool PhysicsWorld::inContact(const Collider* a, const Collider* b) const { return overlapping_.contains(key(a, b)); }

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            RayTriggers triggers) const {
    Vec3 dir = direction.normalized();
    if (dir.length() == 0) return std::nullopt;
    std::optional<RayHit> best;
    for (const Live& c : liveColliders()) {
        if (triggers == RayTriggers::Ignore && c.collider->isTrigger) continue;
        auto t = rayEntry(c.shape, origin, dir);
        if (!t || (maxDistance > 0 && *t > maxDistance) || (best && *t >= best->distance)) continue;
        best = RayHit{c.collider, &c.collider->gameObject(), *t, origin + dir * *t};
    }
    return best;
}

std::vector<SolidShape> PhysicsWorld::solidsNear(const Aabb& region, const GameObject* body) const {
    std::vector<SolidShape> out;
    for (Collider* c : colliders()) {
        if (c->isTrigger || (body && sameBody(*body, c->gameObject()))) continue;
        Shape shape = c->worldShape();
        Aabb bounds = boundsOf(shape);
        if (bounds.overlaps(region)) out.push_back({c, shape, bounds});
    }
    return out;
}

float PhysicsWorld::groundHeight(float x, float z, float fromY) const {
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
    for (const Collider* c : colliders()) {
        if (c->isTrigger || !c->holdsUpBodies() || sameBody(body, c->gameObject())) continue;
        Aabb b = c->worldBounds();
        if (b.max.y <= fromY && b.max.y > support && b.overlapsFromAbove(footprint)) support = b.max.y;
    }
    return support;
}

} // namespace wm
