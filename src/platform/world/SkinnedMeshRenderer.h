#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Material;

// A model of many shapes that wears one material as a whole, the way a skinned mesh wears
// one skin. The parts of the skin are the MeshRenderers of its object and of every object
// below it (not below another SkinnedMeshRenderer) whose `skinSlot` is 0 or more: wearing
// a material, each part takes the material's name and its colour of that slot. Parts with
// `skinSlot` -1 (eyes, hooves, tack) keep their own colours, and so does every part while
// no material is worn. The material is found by name among the scene's Material objects; a
// name that none of them has is reported in the diagnostic log and changes nothing.
class SkinnedMeshRenderer : public Component {
public:
    WM_COMPONENT(SkinnedMeshRenderer);

    [[nodiscard]] const std::string& material() const { return material_; }
    // Wears the material of that name: at once when the object has woken, else as it wakes.
    void setMaterial(const std::string& name);

    // Puts on the material the scene gave it.
    void awake() override;

    static void reflect(Reflect<SkinnedMeshRenderer>& r);

private:
    void wear();

    std::string material_;
    bool awake_ = false;
};

} // namespace wm
