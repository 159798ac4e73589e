#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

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

namespace {
// The length of the UTF-8 sequence that starts `text` and its code point, or 0 when
// the bytes there are not one (a stray or cut byte, an overlong form, a surrogate).
std::size_t utf8Sequence(std::string_view text, char32_t& codePoint) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead < 0x80) length = 1;
    else if (lead >= 0xC2 && lead < 0xE0) length = 2;
    else if (lead >= 0xE0 && lead < 0xF0) length = 3;
    else if (lead >= 0xF0 && lead < 0xF5) length = 4;
    if (length == 0 || length > text.size()) return 0;
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

// "\x1b" or "\u009b": an escape with the code in hex digits.
std::string escape(const char* form, unsigned code) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, form, code);
    return buffer;
}
} // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        std::size_t length = utf8Sequence(text, c);
        if (length == 0) {
            out += escape("\\x%02x", static_cast<unsigned char>(text.front()));
            length = 1;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += escape("\\x%02x", static_cast<unsigned>(c));
        } else if (c >= 0x80 && c <= 0x9F) {
            out += escape("\\u%04x", static_cast<unsigned>(c));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

std::string formatPadded(long value, int digits) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

namespace {
// Past this a float no longer converts to a long long.
constexpr float kLargestWhole = 9.2e18f;
// Longer than any countdown a scene sets; keeps the whole seconds inside a long long.
constexpr float kLongestCountdownSeconds = 1e15f;
} // namespace

std::string formatWhole(float value) {
    if (std::isnan(value)) return "0";
    return std::to_string(static_cast<long long>(std::clamp(value, -kLargestWhole, kLargestWhole)));
}

std::string formatCountdown(float remainingSeconds) {
    // Written so that NaN, like no time left, shows as 0.
    float seconds = remainingSeconds > 0 ? std::min(remainingSeconds, kLongestCountdownSeconds) : 0.0f;
    auto whole = static_cast<long long>(seconds);
    return std::to_string(whole / 3600) + ":" + formatPadded(static_cast<long>(whole % 3600 / 60), 2) + ":" +
           formatPadded(static_cast<long>(whole % 60), 2);
}

} // namespace wm
