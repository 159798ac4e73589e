#pragma once

#include <vector>

namespace wm {

// Draw distances of the riding camera by layer, shared by the missions and the free ride:
// 6 flowers and 11 pebbles up to 50 units, 7 trees and buildings and 8 hills and boulders
// up to 300, 9 fences and bushes and 10 course props up to 100, and 12 the skyline (the
// ground, the far hills, the clouds) up to the far plane at every graphics quality; every
// other layer (0) is left to the quality's draw distance. One entry per camera layer.
[[nodiscard]] std::vector<float> sceneryCullDistances();

} // namespace wm
