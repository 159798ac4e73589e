#include "Painter.h"

#include "platform/core/GameClock.h"

namespace wm::lab {

void Painter::update() {
    if (renderer) renderer->mainTextureOffset = {-static_cast<float>(clock().gameTime()) * scrollSpeed, 0};
}

void Painter::Paint(std::string material) {
    if (renderer) renderer->material = std::move(material);
}

} // namespace wm::lab
