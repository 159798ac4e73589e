#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class AudioSource;
class LocomotionController;

// A body of water that characters wade into: a pond, a stretch of river, a lake. Its
// surface lies at the object's height over the object's footprint: the box of its x and
// z scale, turned with its heading (a stretch of river, the creek), or with `round` the
// ellipse inside that box (a pond drawn as a cylinder).
//
// Its bed falls from the surface at the edge to `depth` at `shore` units inward, along
// the object's own x and z (`shore` x alone for a round one); a side of 0 keeps full
// depth to its ends, so that stretches of one river join without a ford between them.
// Where it covers ground at or below its surface, the bed is the ground that characters,
// agents and bodies stand on (PhysicsWorld); a bridge's deck above it stays dry.
//
// When a moving LocomotionController's character steps into it, a copy of `splash`
// appears on the surface at the character's front (of its solid colliders), removed
// after `splashLife` seconds, and `splashSound` plays; again every `splashEvery` units
// it wades.
class Water : public Component {
public:
    WM_COMPONENT(Water);

    bool round = false;
    float depth = 1.5f;
    Vec2 shore{3, 3};
    GameObject* splash = nullptr;
    AudioSource* splashSound = nullptr;
    float splashEvery = 2.5f;
    float splashLife = 1.0f;

    // Height of the surface.
    [[nodiscard]] float surface() const;
    // How far below the surface its bed lies at (x, z); 0 outside it.
    [[nodiscard]] float depthAt(float x, float z) const;
    [[nodiscard]] bool covers(float x, float z) const;

    // Joins the physics world: its bed is ground.
    void onEnable() override;
    // Leaves it.
    void onDisable() override;
    // Splashes for the characters that went in or waded on since the last frame.
    void update() override;

    static void reflect(Reflect<Water>& r);

private:
    // Where the point lies in its footprint: x and z from the middle along its own axes.
    [[nodiscard]] Vec2 local(float x, float z) const;
    [[nodiscard]] Vec2 halfSize() const;
    void splashAt(Vec3 feet);

    struct Wader {
        const LocomotionController* controller;
        Vec3 lastSplash;
    };
    std::vector<Wader> waders_; // characters in it now
};

} // namespace wm
