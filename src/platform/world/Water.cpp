/*
 * Works out the water's depth at a point and splashes for characters wading in it. A point is
 * turned into the footprint's own axes, and its distance from the edge sets the share of the full
 * depth. While enabled, the water is attached to PhysicsWorld, which update() asks in turn which
 * water holds a character's feet. The list of waders carries each one's last splash point from
 * frame to frame.
 */
#include "platform/world/Water.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Collider.h"
#include "platform/world/Geometry.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
// Deeper than this at its feet, a character is in the water.
constexpr float kWet = 0.1f;

// Where a character meets the water first as it goes: the front of its solid colliders,
// at its feet.
Vec3 frontOf(const GameObject& character) {
    Vec3 ahead{character.forward().x, 0, character.forward().z};
    if (ahead.length() < 1e-4f) return character.position();
    ahead = ahead.normalized();
    float reach = 0;
    for (auto& c : character.components())
        if (auto* collider = dynamic_cast<const Collider*>(c.get()); collider && !collider->isTrigger) {
            Aabb b = collider->worldBounds();
            Vec3 half = (b.max - b.min) * 0.5f, middle = b.center() - character.position();
            // The box's reach along the heading: half sizes 1 and 0.5 in x and z, centred on the
            // character, give 0.5 when it faces z and about 1.06 on the diagonal. Starting from 0,
            // the point never falls behind the character.
            reach = std::max(reach, middle.dot(ahead) + std::abs(ahead.x) * half.x + std::abs(ahead.z) * half.z);
        }
    return character.position() + ahead * reach;
}

// The share of the full depth `inward` units in from an edge, with `shore` units of slope.
float slope(float inward, float shore) { return shore > 0 ? std::clamp(inward / shore, 0.0f, 1.0f) : 1.0f; }
} // namespace

float Water::surface() const { return gameObject().position().y; }

Vec2 Water::halfSize() const {
    Vec3 scale = gameObject().lossyScale();
    return {std::abs(scale.x) * 0.5f, std::abs(scale.z) * 0.5f};
}

Vec2 Water::local(float x, float z) const {
    const GameObject& o = gameObject();
    // Turning by the negative heading undoes the object's own turn; its pitch and roll play no
    // part.
    Vec3 at = Quat::axisAngle(Vec3::up(), -headingOf(o.forward())).rotate(Vec3{x, 0, z} - o.position());
    return {at.x, at.z};
}

bool Water::covers(float x, float z) const { return depthAt(x, z) > 0; }

float Water::depthAt(float x, float z) const {
    Vec2 half = halfSize();
    if (half.x <= 0 || half.y <= 0) return 0;
    // Clear of the circle round its footprint (with room for rounding): dry, whichever way
    // it is turned.
    Vec3 middle = gameObject().position();
    float dx = x - middle.x, dz = z - middle.z;
    // Compares squares and so needs no root or rotation: half sizes 3 and 4 give a limit of 25.26,
    // so a point 6 units away (36) is dry.
    if (dx * dx + dz * dz > (half.x * half.x + half.y * half.y) * 1.01f + 0.01f) return 0;
    Vec2 at = local(x, z);
    float share = 0;
    if (round) {
        float r = std::sqrt((at.x / half.x) * (at.x / half.x) + (at.y / half.y) * (at.y / half.y));
        if (r >= 1) return 0;
        // Measured by the shorter half axis: with half sizes 10 and 6, a point at r = 0.75 counts
        // as 1.5 units in, which is half depth for a shore of 3.
        share = slope((1 - r) * std::min(half.x, half.y), shore.x);
    } else {
        float inX = half.x - std::abs(at.x), inZ = half.y - std::abs(at.y);
        if (inX <= 0 || inZ <= 0) return 0;
        // The shallower side wins, so corners slope both ways; a side whose shore is 0 gives 1 and
        // never limits the other.
        share = std::min(slope(inX, shore.x), slope(inZ, shore.y));
    }
    return std::max(depth, 0.0f) * share;
}

void Water::onEnable() { PhysicsWorld::of(scene()).attach(*this); }

void Water::onDisable() {
    PhysicsWorld::of(scene()).detach(*this);
    // After being enabled again, the water treats whoever stands in it as just stepping in.
    waders_.clear();
}

void Water::update() {
    const PhysicsWorld& physics = PhysicsWorld::of(scene());
    std::vector<Vec3> splashes;
    std::vector<Wader> now;
    for (const LocomotionController* controller : scene().active<LocomotionController>()) {
        Vec3 feet = controller->gameObject().position();
        if (!covers(feet.x, feet.z) || physics.waterAt(feet) != this || physics.waterDepth(feet) < kWet) continue;
        auto was =
            std::find_if(waders_.begin(), waders_.end(), [&](const Wader& w) { return w.controller == controller; });
        Wader wader = was == waders_.end() ? Wader{controller, feet} : *was;
        bool wentIn = was == waders_.end();
        if (wentIn || Vec3{feet.x - wader.lastSplash.x, 0, feet.z - wader.lastSplash.z}.length() >= splashEvery) {
            // A character at speed 0 makes no splash, but its point is noted all the same, so the
            // next splash waits until it is `splashEvery` units away.
            if (controller->speed() > 0) splashes.push_back(frontOf(controller->gameObject()));
            wader.lastSplash = feet;
        }
        now.push_back(wader);
    }
    // Replacing the list drops those who left, so coming back counts as going in again. The
    // splashes come after the loop because they add objects to the scene.
    waders_ = std::move(now);
    for (Vec3 feet : splashes) splashAt(feet);
}

void Water::splashAt(Vec3 feet) {
    if (splash) {
        GameObject& copy = scene().instantiate(*splash, {feet.x, surface(), feet.z}, Quat::identity());
        copy.setActive(true);
        scene().destroy(copy, std::max(splashLife, 0.0f));
    }
    if (splashSound) splashSound->play();
}

void Water::reflect(Reflect<Water>& r) {
    WM_FIELD(r, round);
    WM_FIELD(r, depth);
    WM_FIELD(r, shore);
    WM_FIELD(r, splash);
    WM_FIELD(r, splashSound);
    WM_FIELD(r, splashEvery);
    WM_FIELD(r, splashLife);
}

} // namespace wm
