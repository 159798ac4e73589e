#pragma once

#include <string>
#include <string_view>

namespace wm {

// A number in general decimal form, as the HUD shows it: a whole value without a decimal
// point ("100", "-10"), others with up to seven significant digits ("97.5", "0.3333333").
[[nodiscard]] std::string formatGeneral(float value);

// A whole number with at least `digits` digits, zero-padded ("05").
[[nodiscard]] std::string formatPadded(long value, int digits);

// A number cut toward zero to a whole number, in plain decimal digits ("3000", "-12");
// beyond the range of long long it stops at its ends, and NaN shows as "0".
[[nodiscard]] std::string formatWhole(float value);

// Time left as hours, minutes and whole seconds ("23:59:59", "1:02:05", "0:00:07"). The
// seconds are cut toward zero, so a countdown never shows ":60"; no time left shows "0:00:00".
[[nodiscard]] std::string formatCountdown(float remainingSeconds);

// Text as a line of a log or a terminal may show it, whatever a scene or a saved file
// put into it: control characters are escaped ("\n", "\r", "\t", "\x1b"; U+0080 to U+009F
// as "\u009b"), and so are bytes that are not UTF-8 ("\xff"), so that no text can end
// the line, begin another or send a terminal a command. Everything else stands as it is.
[[nodiscard]] std::string escapeControls(std::string_view text);

} // namespace wm
