/*
 * Prints diagnostic entries on standard error behind a fixed prefix.
 */
#include "backends/sdl/StderrLog.h"

#include <iostream>

#include "platform/Format.h"

namespace wm {

void StderrLog::write(std::string_view line) { std::cerr << "wildmane: " << escapeControls(line) << '\n'; }

} // namespace wm
