#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/world/MeshRenderer.h"

namespace wm {
template <class C> class Reflect;
}

namespace wm::lab {

// Dresses a renderer the way skins and scrolling textures do: a material swapped by
// name, and the main texture's offset moving by `scrollSpeed` texture units a second of
// game time, to the left.
class Painter : public Component {
public:
    WM_COMPONENT(Painter);

    MeshRenderer* renderer = nullptr;
    float scrollSpeed = 0.5f;

    // The offset follows game time.
    void update() override;

    void Paint(std::string material);

    static void reflect(Reflect<Painter>& r);
};

} // namespace wm::lab
