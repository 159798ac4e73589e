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
class MeshRenderer : public Component {
public:
    static constexpr const char* TypeName = "MeshRenderer";

    MeshShape mesh = MeshShape::Box;
    Color color;
    std::string texture;
    bool castShadows = true;

    static void reflect(Reflect<MeshRenderer>& r);
};

} // namespace wm
