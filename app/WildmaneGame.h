#pragma once

#include "app/CommandLine.h"
#include "backends/sdl/DesktopGame.h"

namespace wm {

// The game as the desktop app runs it: every component class, the first scene the command
// line asks for, and what the command line stores before it loads.
[[nodiscard]] DesktopGame wildmaneGame(const CommandLine& commandLine);

} // namespace wm
