/*
 * Looks up the stored horse number when the object is shown and hands the matching skin's material
 * name to the renderer, logging and leaving the material unchanged when either is missing.
 */
#include "presentation/TextureChangeScript.h"

#include <string>

#include "platform/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Material.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "progress/Keys.h"

namespace wm {

void TextureChangeScript::onEnable() {
    int horse = keys::horseInUse(services().store->getInt(keys::SelectedBus, keys::kDefaultSelectedBus));
    // Compares with the list's length, so with six skins horse 6 shows both extras; an empty list
    // matches no horse, since horseInUse() gives at least 1.
    if (horse == static_cast<int>(mat.size())) {
        show(Wings);
        show(Cone);
    }
    // A stored horse number without a skin in the list leaves the model as it is.
    const Material* skin = entryAt(mat, horse - 1L);
    if (!skin) {
        log("TextureChangeScript on " + gameObject().path() + ": no skin for horse " + std::to_string(horse));
        return;
    }
    auto* renderer = gameObject().getComponent<SkinnedMeshRenderer>();
    if (!renderer) {
        log("TextureChangeScript on " + gameObject().path() + ": no SkinnedMeshRenderer on the object");
        return;
    }
    renderer->setMaterial(skin->materialName());
}

void TextureChangeScript::reflect(Reflect<TextureChangeScript>& r) {
    WM_FIELD(r, Wings);
    WM_FIELD(r, Cone);
    WM_FIELD(r, mat);
}

} // namespace wm
