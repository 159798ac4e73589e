#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

// Walkable ground that characters, agents and dynamic bodies stand on: a flat plane at
// the object's height, or a height field of `columns` x `rows` samples (row-major,
// heights relative to the object) spread over `size` (x, z) centred on the object.
class Ground : public Component {
public:
    static constexpr const char* TypeName = "Ground";

    Vec3 size{1000, 0, 1000};
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;

    // World height at (x, z), or nothing when outside the ground.
    [[nodiscard]] bool heightAt(float x, float z, float& height) const;

    static void reflect(Reflect<Ground>& r) {
        r.field("size", &Ground::size)
            .field("columns", &Ground::columns)
            .field("rows", &Ground::rows)
            .field("heights", &Ground::heights);
    }
};

} // namespace wm
