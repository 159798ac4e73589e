#include "platform/Format.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace wm {

std::string formatGeneral(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string s = buffer;
    // %G writes exponents as E+07; the HUD form is E+07 as well, so only tidy "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string formatPadded(long value, int digits) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

} // namespace wm
