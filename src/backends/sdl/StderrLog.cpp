#include "backends/sdl/StderrLog.h"

#include <iostream>

namespace wm {

void StderrLog::write(std::string_view line) { std::cerr << "wildmane: " << line << '\n'; }

} // namespace wm
