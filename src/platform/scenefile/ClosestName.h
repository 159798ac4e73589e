#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wm {

// The name of `names` that a typo of `wanted` most likely meant (few letters added,
// dropped or changed, case ignored), or empty when none is close.
[[nodiscard]] std::string closestName(std::string_view wanted, const std::vector<std::string>& names);

// " (did you mean 'X'?)" for the closest name, or empty.
[[nodiscard]] std::string didYouMean(std::string_view wanted, const std::vector<std::string>& names);

} // namespace wm
