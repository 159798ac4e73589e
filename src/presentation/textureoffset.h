#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class MeshRenderer;

// Scrolls the main texture of its object's own renderer with game time (water that flows,
// clouds that drift): the offset is (-game time x `scrollSpeed`, 0) in texture units,
// growing without end (the texture repeats), and it stands still while the game is paused.
// Only this object's texture moves; others wearing the same texture keep theirs.
class textureoffset : public Component {
public:
    WM_COMPONENT(textureoffset);

    float scrollSpeed = 0.5f; // texture units per second

    // Takes the renderer on its own object.
    void start() override;
    // Sets the offset for this frame's game time.
    void update() override;

    static void reflect(Reflect<textureoffset>& r);

private:
    MeshRenderer* rend = nullptr;
};

} // namespace wm
