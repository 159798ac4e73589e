#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Walkable ground that characters, agents and dynamic bodies stand on: a flat plane at
// the object's height, or a height field of `columns` x `rows` samples (row-major from
// the -z edge, each row from the -x edge; heights relative to the object) spread over
// `size` (x, z) centred on the object. The object's scale stretches it; its rotation is
// not used (ground is always level in its layout).
class Ground : public Component {
public:
    WM_COMPONENT(Ground);

    Vec3 size{1000, 0, 1000};
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;

    // World height at (x, z); false when the point lies outside the ground.
    [[nodiscard]] bool heightAt(float x, float z, float& height) const;
    // True when columns, rows and heights describe a height field (else it is a plane).
    [[nodiscard]] bool isHeightField() const;

    // Reports a height field whose sample count does not match, which is then used as a
    // plane.
    void awake() override;
    // Characters may stand on it.
    void onEnable() override;
    // It no longer holds anything up.
    void onDisable() override;

    static void reflect(Reflect<Ground>& r);

private:
    [[nodiscard]] float sample(int column, int row) const;
};

} // namespace wm
