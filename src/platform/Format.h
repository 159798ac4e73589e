#pragma once

#include <string>
#include <string_view>

namespace wm {

// A number in general decimal form, as the HUD shows it: a whole value without a decimal
// point ("100", "-10"), others with up to seven significant digits ("97.5", "0.3333333").
[[nodiscard]] std::string formatGeneral(float value);

// A whole number with at least `digits` digits, zero-padded ("05").
[[nodiscard]] std::string formatPadded(long value, int digits);

// Text as a line of a log or a terminal may show it, whatever a scene or a saved file
// put into it: control characters are escaped ("\n", "\r", "\t", "\x1b"; U+0080 to U+009F
// as "\u009b"), and so are bytes that are not UTF-8 ("\xff"), so that no text can end
// the line, begin another or send a terminal a command. Everything else stands as it is.
[[nodiscard]] std::string escapeControls(std::string_view text);

} // namespace wm
