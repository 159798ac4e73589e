#pragma once

#include <vector>

namespace wm {

// Draw distances of the riding camera by layer, shared by the missions and the free ride:
// 6 flowers and 11 pebbles up to 50 units, 7 trees and buildings and 8 hills and boulders
// up to 300, 9 fences and bushes and 10 course props up to 100; every other layer, 12 the
// skyline (the ground, the far hills, the clouds) among them, 0: no limit of its own, drawn
// to the camera's far plane. One entry per camera layer.
[[nodiscard]] std::vector<float> sceneryCullDistances();

} // namespace wm
