/*
 * Derives a texture offset from total game time instead of adding up steps, so uneven frames cause
 * no drift.
 */
#include "presentation/textureoffset.h"

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/world/MeshRenderer.h"

namespace wm {

void textureoffset::start() {
    rend = gameObject().getComponent<MeshRenderer>();
    if (!rend) log("textureoffset on " + gameObject().path() + ": no MeshRenderer on the object; nothing scrolls");
}

void textureoffset::update() {
    if (!rend) return;
    // After 10 seconds at a speed of 0.5 the offset is -5.
    rend->mainTextureOffset = {static_cast<float>(-clock().gameTime() * scrollSpeed), 0};
}

void textureoffset::reflect(Reflect<textureoffset>& r) { WM_FIELD(r, scrollSpeed); }

} // namespace wm
