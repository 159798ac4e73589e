/*
 * Answers how high the ground is at a point, from a flat plane or from a grid of samples. heightAt
 * maps the point to a 0..1 position over the scaled size, and isHeightField decides between the
 * object's own height and a blend of four samples. The physics world is told of the ground when it
 * is enabled and again when it is disabled.
 */
#include "platform/world/Ground.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

bool Ground::isHeightField() const {
    // The sizes are checked first, so no negative count reaches the cast, and the product is
    // formed in size_t, where it cannot overflow an int.
    return columns >= 2 && rows >= 2 && heights.size() == static_cast<std::size_t>(columns) * rows;
}

// Checks no range: heightAt calls it only for a valid height field and with cells kept inside it.
float Ground::sample(int column, int row) const { return heights[static_cast<std::size_t>(row) * columns + column]; }

bool Ground::heightAt(float x, float z, float& height) const {
    const GameObject& o = gameObject();
    Vec3 origin = o.position();
    Vec3 scale = o.lossyScale();
    float width = std::abs(size.x * scale.x), depth = std::abs(size.z * scale.z);
    // Position inside the ground, 0..1 from the -x / -z edge.
    float u = (x - origin.x) / width + 0.5f, v = (z - origin.z) / depth + 0.5f;
    // A zero size divides to infinity or NaN. Comparisons with NaN are false, so the test is
    // written as a negated "inside". `height` is left untouched on false.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return false; // also rejects a zero size
    if (!isHeightField()) {
        height = origin.y;
        return true;
    }
    // Bilinear between the four samples around the point.
    float fx = u * (columns - 1), fz = v * (rows - 1);
    // The far edge belongs to the last cell: with 5 columns and u = 1, fx is 4, c0 becomes 3 and
    // tx 1, so c0 + 1 is still a valid column.
    int c0 = std::min(static_cast<int>(fx), columns - 2), r0 = std::min(static_cast<int>(fz), rows - 2);
    float tx = fx - c0, tz = fz - r0;
    float nearRow = sample(c0, r0) + (sample(c0 + 1, r0) - sample(c0, r0)) * tx;
    float farRow = sample(c0, r0 + 1) + (sample(c0 + 1, r0 + 1) - sample(c0, r0 + 1)) * tx;
    height = origin.y + (nearRow + (farRow - nearRow) * tz) * scale.y;
    return true;
}

void Ground::awake() {
    // With no grid data at all the ground is meant as a plane, so nothing is reported.
    if (columns == 0 && rows == 0 && heights.empty()) return;
    if (isHeightField()) return;
    log("Ground on " + gameObject().path() + ": a height field of " + std::to_string(columns) + " x " +
        std::to_string(rows) + " needs " + std::to_string(std::max(columns, 0) * std::max(rows, 0)) +
        " heights (at least 2 x 2), has " + std::to_string(heights.size()) + "; used as a flat plane");
}

void Ground::onEnable() { PhysicsWorld::of(scene()).attach(*this); }

void Ground::onDisable() { PhysicsWorld::of(scene()).detach(*this); }

void Ground::reflect(Reflect<Ground>& r) {
    WM_FIELD(r, size);
    WM_FIELD(r, columns);
    WM_FIELD(r, rows);
    WM_FIELD(r, heights);
}

} // namespace wm
