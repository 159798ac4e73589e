#pragma once

#include "platform/core/Math.h"

namespace wm {

class GameObject;
class Scene;

// How much of the world a frame lets through its bare covers: the images of one flat
// colour (no texture, not a bar part-filled) that fill the whole canvas with nothing of
// their own drawn on them, as fades do. (The dimmed screen behind a dialog carries the
// dialog, and a loading screen its words and bar: those are screens of their own.) Each
// cover lets through one minus its alpha of what lies under it. A frame whose covers let
// through too little of the world is, to the player, a frame of one colour, whatever small
// widgets of other objects (a banner, the HUD's corner) stand on it.
struct ScreenCover {
    // Below this share of the world seen (a tenth), a frame counts as one of one colour.
    static constexpr float kLeastWorldSeen = 0.1f;

    float worldSeen = 1;                 // 0 (hidden) to 1 (no cover)
    const GameObject* densest = nullptr; // the cover that hides the most, if any

    [[nodiscard]] bool oneColour() const { return worldSeen < kLeastWorldSeen; }

    // The covers of the scene's canvas of `canvas` units as it would be drawn now.
    [[nodiscard]] static ScreenCover of(const Scene& scene, Vec2 canvas);
};

} // namespace wm
