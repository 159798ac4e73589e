#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <system_error>

namespace wm {

// Numbers read from and written to text exactly and whatever the locale: the decimal
// point is always '.', a float read is the one nearest to the text, and a float
// written reads back as the same float.

// The whole text as a number: digits with an optional '-' (and for floating-point
// types a '.', an exponent, "inf" or "nan"); no blanks, no '+', no hex. False when the
// text is anything else, or a number out of the type's range.
template <std::integral T> [[nodiscard]] bool readNumberText(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && stop == end && !text.empty();
}
[[nodiscard]] bool readNumberText(std::string_view text, float& out);
[[nodiscard]] bool readNumberText(std::string_view text, double& out);

// The shortest text that reads back as the same number ("0.1", "1e+10", "-inf").
[[nodiscard]] std::string shortestNumberText(float value);
[[nodiscard]] std::string shortestNumberText(double value);

// The same through the C library's strtod and snprintf, which the functions above use
// where the standard library has no floating-point from_chars and to_chars (the browser
// build's); here so that tests hold both ways to one another.
namespace c_library {
[[nodiscard]] bool readNumberText(std::string_view text, float& out);
[[nodiscard]] bool readNumberText(std::string_view text, double& out);
[[nodiscard]] std::string shortestNumberText(float value);
[[nodiscard]] std::string shortestNumberText(double value);
} // namespace c_library

} // namespace wm
