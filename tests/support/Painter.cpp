/*
 * Slides a renderer's texture with game time and swaps its material on request.
 */
#include "Painter.h"

#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"

namespace wm::lab {

void Painter::update() {
    // Computed from total time, not added up: speed 0.5 gives -2 after 4 s.
    if (renderer) renderer->mainTextureOffset = {-static_cast<float>(clock().gameTime()) * scrollSpeed, 0};
}

void Painter::Paint(std::string material) {
    if (renderer) renderer->material = std::move(material);
}

void Painter::reflect(Reflect<Painter>& r) {
    WM_FIELD(r, renderer);
    WM_FIELD(r, scrollSpeed);
    WM_OPERATION(r, Paint);
}

} // namespace wm::lab
