#pragma once

#include <array>

#include "platform/core/TagInfo.h"

namespace wm::tags {

// The coats of the free ride's horses in the field: the rider's pointing test
// (RayCastScript) knows a horse by its coat's tag and shows that horse's panel.
inline constexpr TagInfo GreyCoat{"Grey", "a grey horse in the field"};
inline constexpr TagInfo HakiCoat{"Haki", "a haki horse in the field"};
inline constexpr TagInfo DarkGreyCoat{"DarkGrey", "a dark grey horse in the field"};
inline constexpr TagInfo BrownCoat{"Brown", "a brown horse in the field"};
inline constexpr TagInfo BlackCoat{"Black", "a black horse in the field"};

inline constexpr std::array kFreeRideTags{GreyCoat, HakiCoat, DarkGreyCoat, BrownCoat, BlackCoat};

} // namespace wm::tags
