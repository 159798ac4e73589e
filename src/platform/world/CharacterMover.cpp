/*
 * Two independent filters for a character's step; each returns the step that remains and leaves
 * moving the object to the caller. One flattens the character and the solids near it to footprints
 * on the ground, advances in short pieces and pushes out of each overlap. The other samples the
 * water depth around the step's end and turns the step along the shore, or drops its horizontal
 * part.
 */
#include "platform/world/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/world/Collider.h"
#include "platform/world/Footprint.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
// A step is taken in pieces no longer than this, so that a fast character cannot pass
// through a thin fence between two frames.
constexpr float kLongestPiece = 0.25f;
// Caps the work for one step: beyond 32 * 0.25 = 8 units the pieces grow longer than
// kLongestPiece.
constexpr int kMostPieces = 32;
// Pushes out of what it moved into, per piece; a corner takes two.
constexpr int kPushesPerPiece = 4;

// The shown, enabled solid colliders of an object and of everything below it.
void collectSolids(const GameObject& object, std::vector<Shape>& out) {
    for (auto& c : object.components())
        if (auto* collider = dynamic_cast<const Collider*>(c.get());
            collider && !collider->isTrigger && collider->isActiveAndEnabled())
            out.push_back(collider->worldShape());
    for (const GameObject* child : object.children()) collectSolids(*child, out);
}

Aabb boundsOfAll(const std::vector<Shape>& shapes) {
    Aabb all = boundsOf(shapes.front());
    for (const Shape& s : shapes) {
        Aabb b = boundsOf(s);
        all.min = {std::min(all.min.x, b.min.x), std::min(all.min.y, b.min.y), std::min(all.min.z, b.min.z)};
        all.max = {std::max(all.max.x, b.max.x), std::max(all.max.y, b.max.y), std::max(all.max.z, b.max.z)};
    }
    return all;
}
} // namespace

Vec3 slideAlongSolids(const GameObject& character, Vec3 step) {
    std::vector<Shape> own;
    collectSolids(character, own);
    if (own.empty()) return step;

    Vec2 wanted{step.x, step.z};
    float length = wanted.length();
    Aabb body = boundsOfAll(own);
    Vec3 reach{length + kLongestPiece, 0, length + kLongestPiece};
    float knees = character.position().y + PhysicsWorld::kStepHeight;
    std::vector<Footprint> obstacles;
    for (const SolidShape& solid :
         PhysicsWorld::of(character.scene()).solidsNear({body.min - reach, body.max + reach}, &character))
        if (solid.bounds.max.y > knees && solid.bounds.min.y < body.max.y)
            obstacles.push_back(footprintOf(solid.shape));
    if (obstacles.empty()) return step;

    std::vector<Footprint> feet;
    feet.reserve(own.size());
    for (const Shape& s : own) feet.push_back(footprintOf(s));
    // At least one piece even for a zero step, so a character standing still is also pushed out of
    // a solid.
    int pieces = std::clamp(static_cast<int>(std::ceil(length / kLongestPiece)), 1, kMostPieces);
    Vec2 moved;
    for (int piece = 0; piece < pieces; ++piece) {
        moved += wanted / static_cast<float>(pieces);
        for (int push = 0; push < kPushesPerPiece; ++push) {
            bool pushed = false;
            for (const Footprint& f : feet)
                for (const Footprint& obstacle : obstacles)
                    if (auto out = separation(f.movedBy(moved), obstacle)) {
                        // Added at once, so the next pair is tested from the corrected place. Only
                        // the part of the step that runs into the obstacle is undone, which leaves
                        // the slide along it.
                        moved += *out;
                        pushed = true;
                    }
            if (!pushed) break;
        }
    }
    return {moved.x, step.y, moved.y};
}

Vec3 keepOutOfDeepWater(const GameObject& character, Vec3 step, float deepest) {
    const PhysicsWorld& physics = PhysicsWorld::of(character.scene());
    Vec3 from = character.position();
    // Sampled at the height the character starts from, so the step's own rise or fall does not
    // count.
    auto depth = [&](Vec3 at) { return physics.waterDepth({at.x, from.y, at.z}); };
    float here = depth(from);
    auto allowed = [&](Vec3 at) {
        float d = depth(at);
        // With deepest 1 and 1.5 here, a step to 1.4 passes and one to 1.6 does not.
        return d <= deepest || d <= here;
    };
    Vec3 flatStep{step.x, 0, step.z};
    if (allowed(from + flatStep)) return step;

    // The way the water deepens where the step would end, and its slope there.
    Vec3 at = from + flatStep;
    constexpr float h = 0.25f;
    Vec3 deeper{depth(at + Vec3{h, 0, 0}) - depth(at - Vec3{h, 0, 0}), 0,
                depth(at + Vec3{0, 0, h}) - depth(at - Vec3{0, 0, h})};
    float rise = deeper.length() / (2 * h);
    // On a level bed there is no shore direction to follow, and the division by rise below needs a
    // slope.
    if (rise < 1e-4f) return {0, step.y, 0};
    Vec3 down = deeper.normalized();
    Vec3 along = flatStep - down * flatStep.dot(down);
    Vec3 to = from + along;
    // Backs up the slope by the excess: 0.05 too deep at a rise of 0.2 moves 0.25 back, plus 0.01
    // to end just inside the limit.
    if (float over = depth(to) - deepest; over > 0) to = to - down * (over / rise + 0.01f);
    // Backing up may overshoot on an uneven bed, so the result must pass the depth test again and
    // be no longer than the step asked for.
    if (!allowed(to) || Vec3{to.x - from.x, 0, to.z - from.z}.length() > flatStep.length() + 1e-4f)
        return {0, step.y, 0};
    return {to.x - from.x, step.y, to.z - from.z};
}

} // namespace wm
