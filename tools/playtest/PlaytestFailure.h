#pragma once

#include <stdexcept>
#include <string>

namespace wm {

// Ends a playtest file: a check that did not hold, or a script line that cannot be run
// (unknown command, bad reference, wrong kind of value). The message says what was
// expected and what was found; the runner puts "FILE:LINE: " in front of it.
class PlaytestFailure : public std::runtime_error {
public:
    explicit PlaytestFailure(const std::string& message) : std::runtime_error(message) {}
};

} // namespace wm
