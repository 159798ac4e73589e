#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Material;

// Dresses a horse model in the skin of the horse in use: each time its object is shown it
// puts the material of the stored "SelectedBus" on the SkinnedMeshRenderer of its own
// object (`mat` holds one skin per horse in shop order, entry k for horse k + 1). The last
// horse of the list also shows `Wings` and `Cone`, which the scene starts hidden and this
// never hides again.
class TextureChangeScript : public Component {
public:
    WM_COMPONENT(TextureChangeScript);

    GameObject* Wings = nullptr;
    GameObject* Cone = nullptr;
    std::vector<Material*> mat;

    // Puts on the selected horse's skin, each time the horse is shown.
    void onEnable() override;

    static void reflect(Reflect<TextureChangeScript>& r);
};

} // namespace wm
