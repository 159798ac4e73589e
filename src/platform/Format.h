#pragma once

#include <string>

namespace wm {

// A number in general decimal form, as the HUD shows it: a whole value without a decimal
// point ("100", "-10"), others with up to seven significant digits ("97.5", "0.3333333").
[[nodiscard]] std::string formatGeneral(float value);

// A whole number with at least `digits` digits, zero-padded ("05").
[[nodiscard]] std::string formatPadded(long value, int digits);

} // namespace wm
