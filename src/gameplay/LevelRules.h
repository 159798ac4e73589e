#pragma once

namespace wm {

// The number of mission levels; levels are numbered 1 to kLevelCount.
inline constexpr int kLevelCount = 15;

} // namespace wm
