#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace wm {
class Collider;
class GameObject;
class Scene;
} // namespace wm

namespace wm::test {

// Holds the arrows as a player does who wants to go toward `target`: they turn the
// character from its own heading, and it goes on only while it faces roughly that way.
// True while Up is held.
bool holdArrowsTowards(Scene& scene, const GameObject& character, Vec3 target);

// A player on the arrows heading for one target after another: straight for it; pressed
// head-on against a trunk or a post, off to the right for a moment; at an animal of a
// hunt, off again after each hit (the hit lands as the horse runs into it), then back.
class ArrowsDriver {
public:
    // Steers `character` (its collider `body`) for this frame of `seconds` toward `target`,
    // or holds it still when there is none.
    void steer(Scene& scene, const GameObject& character, const Collider* body, const GameObject* target,
               float seconds);
    // Where it had to steer off round something in the way.
    [[nodiscard]] const std::vector<Vec3>& detours() const { return detours_; }

private:
    Vec3 secondAgo_{};
    float sinceCheck_ = 0;
    float detour_ = 0;
    bool heldUp_ = true; // Up held at every frame since the last check
    std::vector<Vec3> detours_;
};

// Where a player aims to reach an object: the middle of its trigger volume, or where it
// stands when it has none.
[[nodiscard]] Vec3 aimOf(const GameObject& target);

} // namespace wm::test
