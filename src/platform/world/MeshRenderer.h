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
// `material` names the look the object wears (skins are swapped by name); the main
// texture's offset is this renderer's own, so scrolling it moves no other object's.
// `skinSlot` makes the shape a part of the skin of a model (SkinnedMeshRenderer): the
// colour of that slot of the material the model wears; -1 keeps the shape's own look.
class MeshRenderer : public Component {
public:
    static constexpr const char* TypeName = "MeshRenderer";

    MeshShape mesh = MeshShape::Box;
    Color color;
    std::string texture;
    bool castShadows = true;
    std::string material;
    int skinSlot = -1;
    Vec2 mainTextureOffset; // in texture units

    static void reflect(Reflect<MeshRenderer>& r);
};

} // namespace wm
