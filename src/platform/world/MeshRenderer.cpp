/*
 * Registers the renderer's fields for reflection, with the texture declared as an asset path
 * through WM_FILE_FIELD instead of as plain text.
 */
#include "platform/world/MeshRenderer.h"

#include "platform/core/Registry.h"

namespace wm {

void MeshRenderer::reflect(Reflect<MeshRenderer>& r) {
    WM_FIELD(r, mesh);
    WM_FIELD(r, color);
    WM_FILE_FIELD(r, texture, AssetPath);
    WM_FIELD(r, castShadows);
    WM_FIELD(r, material);
    WM_FIELD(r, skinSlot);
    WM_FIELD(r, mainTextureScale);
    WM_FIELD(r, mainTextureOffset);
}

} // namespace wm
