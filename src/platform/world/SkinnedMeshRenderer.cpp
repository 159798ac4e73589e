/*
 * Spreads one material over the renderers of an object tree. A name set before waking is only
 * stored; waking, or a later change, looks the material up in the scene and walks the tree,
 * writing its name and slot colours into the parts.
 */
#include "platform/world/SkinnedMeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace wm {

namespace {

// Dresses the skin's parts on `object` and below it, leaving out the models below that
// wear a skin of their own.
void paint(const GameObject& object, const Material& look, bool root) {
    // The root carries this component itself, so the check applies only below it; a nested one
    // ends the walk for its whole branch.
    if (!root && object.getComponent<SkinnedMeshRenderer>()) return;
    for (const auto& c : object.components()) {
        auto* part = dynamic_cast<MeshRenderer*>(c.get());
        if (!part || part->destroyed() || part->skinSlot < 0) continue;
        part->material = look.materialName();
        part->color = look.colorOf(part->skinSlot);
    }
    for (const GameObject* child : object.children()) paint(*child, look, false);
}

} // namespace

void SkinnedMeshRenderer::setMaterial(const std::string& name) {
    material_ = name;
    if (awake_) wear();
}

void SkinnedMeshRenderer::awake() {
    awake_ = true;
    wear();
}

void SkinnedMeshRenderer::wear() {
    // An empty name leaves the parts as they are, including colours from a material worn earlier.
    if (material_.empty()) return;
    const Material* look = Material::named(scene(), material_);
    if (!look) {
        log("SkinnedMeshRenderer on " + gameObject().path() + ": no material is named '" + material_ + "'");
        return;
    }
    paint(gameObject(), *look, true);
}

void SkinnedMeshRenderer::reflect(Reflect<SkinnedMeshRenderer>& r) { WM_PROPERTY(r, material, setMaterial); }

} // namespace wm
