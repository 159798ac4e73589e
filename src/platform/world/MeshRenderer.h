#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"

namespace wm {

template <class C> class Reflect;

enum class MeshShape { Box, Sphere, Cylinder, Capsule, Cone, Plane };
template <> struct EnumNames<MeshShape> {
    static constexpr std::string_view name = "MeshShape";
    static constexpr std::array values{"Box", "Sphere", "Cylinder", "Capsule", "Cone", "Plane"};
};

// Draws a simple shape at its object's transform (unit size, scaled by the object).
// `material` names the look the object wears (skins are swapped by name). The main
// texture repeats `mainTextureScale` times across the shape (a long river its ripples
// every few metres) and is shifted by `mainTextureOffset`, both in texture units and this
// renderer's own, so scrolling one moves no other object's.
// `skinSlot` makes the shape a part of the skin of a model (SkinnedMeshRenderer): the
// colour of that slot of the material the model wears; -1 keeps the shape's own look.
class MeshRenderer : public Component {
public:
    WM_COMPONENT(MeshRenderer);

    MeshShape mesh = MeshShape::Box;
    Color color;
    std::string texture;
    bool castShadows = true;
    std::string material;
    int skinSlot = -1;
    Vec2 mainTextureScale{1, 1}; // repeats across the shape
    Vec2 mainTextureOffset;      // in texture units

    static void reflect(Reflect<MeshRenderer>& r);
};

} // namespace wm
