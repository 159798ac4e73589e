#include "ArrowKeys.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/world/Collider.h"
#include "platform/world/Geometry.h"
#include "platform/world/InputAxes.h"
#include "platform/world/PhysicsWorld.h"
#include "wildlife/EnemyScript.h"

namespace wm::test {

bool holdArrowsTowards(Scene& scene, const GameObject& character, Vec3 target) {
    Vec3 way{target.x - character.position().x, 0, target.z - character.position().z};
    bool there = way.length() < 1e-3f;
    float off = there ? 0 : std::remainder(headingOf(way) - headingOf(character.forward()), 360.0f);
    // Right or left while it points more than a few degrees off, and on only while it faces roughly that way.
    InputAxes::of(scene).setEngineAxis("Horizontal", off > 4 ? 1.0f : off < -4 ? -1.0f : 0.0f);
    bool up = !there && std::abs(off) < 60;
    InputAxes::of(scene).setEngineAxis("Vertical", up ? 1.0f : 0.0f);
    return up;
}

Vec3 aimOf(const GameObject& target) {
    const auto* volume = target.getComponent<Collider>();
    return volume ? volume->worldBounds().center() : target.position();
}

void ArrowsDriver::steer(Scene& scene, const GameObject& character, const Collider* body, const GameObject* target,
                         float seconds) {
    // A second without getting a metre further: off to the right for a moment, as from a
    // fight or a turn on the spot; with Up held all that second, something is in the way.
    if ((sinceCheck_ += seconds) >= 1) {
        if (target && detour_ <= 0 && distance(secondAgo_, character.position()) < 1) {
            detour_ = 0.6f;
            if (heldUp_) detours_.push_back(character.position());
        }
        secondAgo_ = character.position();
        sinceCheck_ = 0;
        heldUp_ = true;
    }
    const auto* volume = target ? target->getComponent<Collider>() : nullptr;
    bool up = false;
    if (!target) {
        up = holdArrowsTowards(scene, character, character.position());
    } else if (target->getComponent<EnemyScript>() && volume && PhysicsWorld::of(scene).inContact(body, volume)) {
        up = holdArrowsTowards(scene, character, character.position() * 2 - volume->worldBounds().center());
    } else if (detour_ > 0) {
        detour_ -= seconds;
        up = holdArrowsTowards(scene, character, character.position() + character.rotation().rotate({1, 0, 1}));
    } else {
        up = holdArrowsTowards(scene, character, aimOf(*target));
    }
    heldUp_ = heldUp_ && up;
}

} // namespace wm::test
