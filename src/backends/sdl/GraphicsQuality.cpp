/*
 * Holds one row of settings per level, filled by position, so reordering the struct's fields would
 * shift what the values mean.
 */
#include "backends/sdl/GraphicsQuality.h"

#include <algorithm>

namespace wm {

GraphicsQuality GraphicsQuality::forLevel(int level) {
    switch (std::clamp(level, 1, 3)) {
    case 1: return {1, 0, false, 0, 220.0f, 0.0f, 0.7f, 0.5f, false};
    case 2: return {2, 1024, true, 0, 420.0f, 32.0f, 0.85f, 0.6f, true};
    default: return {3, 2048, true, 4, 800.0f, 45.0f, 1.0f, 0.7f, true};
    }
}

} // namespace wm
