/*
 * Answers colour and name lookups with a fallback instead of an error: a default colour, the
 * nearest slot, or nullptr.
 */
#include "platform/world/Material.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace wm {

const std::string& Material::materialName() const { return gameObject().name(); }

Color Material::colorOf(int slot) const {
    if (colors.empty()) return Color{};
    auto last = static_cast<int>(colors.size()) - 1;
    // With three colours, slot 7 gives colors[2] and slot -1 gives colors[0]. The empty list must
    // return earlier, as clamp needs a last index of at least 0.
    return colors[static_cast<std::size_t>(std::clamp(slot, 0, last))];
}

const Material* Material::named(const Scene& scene, std::string_view name) {
    for (const Material* material : scene.findAll<Material>())
        if (material->materialName() == name) return material;
    return nullptr;
}

void Material::reflect(Reflect<Material>& r) { WM_FIELD(r, colors); }

} // namespace wm
