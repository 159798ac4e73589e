/*
 * Builds a new table on each call, zero-filled first so that layers not set here keep no limit.
 */
#include "gameplay/SceneryLayers.h"

#include "platform/world/Camera.h"

namespace wm {

std::vector<float> sceneryCullDistances() {
    std::vector<float> distances(Camera::kLayers, 0.0f);
    distances[6] = 50;
    distances[7] = 300;
    distances[8] = 300;
    distances[9] = 100;
    distances[10] = 100;
    distances[11] = 50;
    return distances;
}

} // namespace wm
