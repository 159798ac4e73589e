#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// A look that renderers wear by name (MeshRenderer.material): its colours by slot, slot 0
// the main colour and further slots the other parts of a skin (a horse's muzzle, its
// mane). The material's name is the name of its object; a scene keeps its materials
// together as the objects of one table (prefabs/HorseCoats.yaml holds the horses' coats).
class Material : public Component {
public:
    WM_COMPONENT(Material);

    std::vector<Color> colors;

    [[nodiscard]] const std::string& materialName() const;
    // The colour of a slot: a slot beyond the material's colours takes its last one.
    // Opaque white for a material without colours.
    [[nodiscard]] Color colorOf(int slot) const;

    // The first material of the scene (shown or not) whose object has that name, or nullptr.
    [[nodiscard]] static const Material* named(const Scene& scene, std::string_view name);

    static void reflect(Reflect<Material>& r);
};

} // namespace wm
