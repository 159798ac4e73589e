#include "platform/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>
#include <version>

namespace wm {

namespace {

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

// Whether the whole text is a number in from_chars' general form: an optional '-',
// then "inf", "infinity", "nan", "nan(letters, digits, _)", or digits with at most one
// '.' (at least one digit in all) and an optional exponent.
bool isGeneralNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity") || equalsIgnoringCase(text, "nan"))
        return true;
    if (text.size() > 5 && equalsIgnoringCase(text.substr(0, 4), "nan(") && text.back() == ')') {
        for (char c : text.substr(4, text.size() - 5))
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        return true;
    }
    auto digits = [&text] {
        std::size_t n = 0;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
        text.remove_prefix(n);
        return n;
    };
    std::size_t mantissa = digits();
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (text.empty()) return true;
    if (text.front() != 'e' && text.front() != 'E') return false;
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return digits() > 0 && text.empty();
}

// strtod and strtof read the decimal point of the C locale; the game never changes it
// (and the browser's C library has no other).
template <class T> bool readByStrtod(std::string_view text, T& out) {
    if (!isGeneralNumber(text)) return false;
    std::string terminated(text);
    errno = 0;
    char* stop = nullptr;
    T value;
    if constexpr (std::is_same_v<T, float>) value = std::strtof(terminated.c_str(), &stop);
    else value = std::strtod(terminated.c_str(), &stop);
    if (stop != terminated.c_str() + terminated.size()) return false;
    // Out of range is a number too large for the type, or too small for anything but
    // zero; a tiny number that a subnormal holds is read (as from_chars reads it).
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    out = value;
    return true;
}

// The fewest significant digits, in %g's form, that read back as the same value.
template <class T> std::string shortestBySnprintf(T value) {
    constexpr int kMostDigits = std::is_same_v<T, float> ? 9 : 17;
    char text[48];
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        T back{};
        if (readByStrtod(text, back) && back == value) break;
    }
    return text;
}

#if defined(__cpp_lib_to_chars)
template <class T> bool readFloating(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && stop == end && !text.empty();
}
template <class T> std::string shortestFloating(T value) {
    char text[48];
    auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}
#else
template <class T> bool readFloating(std::string_view text, T& out) { return readByStrtod(text, out); }
template <class T> std::string shortestFloating(T value) { return shortestBySnprintf(value); }
#endif

} // namespace

bool readNumberText(std::string_view text, float& out) { return readFloating(text, out); }
bool readNumberText(std::string_view text, double& out) { return readFloating(text, out); }
std::string shortestNumberText(float value) { return shortestFloating(value); }
std::string shortestNumberText(double value) { return shortestFloating(value); }

namespace c_library {
bool readNumberText(std::string_view text, float& out) { return readByStrtod(text, out); }
bool readNumberText(std::string_view text, double& out) { return readByStrtod(text, out); }
std::string shortestNumberText(float value) { return shortestBySnprintf(value); }
std::string shortestNumberText(double value) { return shortestBySnprintf(value); }
} // namespace c_library

} // namespace wm
