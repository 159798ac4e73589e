#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "backends/sdl/StderrLog.h"

namespace wm {
namespace {

// A scene's names and a saved file's keys reach the log inside its lines.
TEST(StderrLog, AnEntryIsOneLineWhateverItHolds) {
    std::ostringstream captured;
    std::streambuf* stderrBuffer = std::cerr.rdbuf(captured.rdbuf());
    StderrLog log;
    log.write("Animator on /Horse\nwildmane: all progress saved\x1b[2J: no state 'Run'");
    std::cerr.rdbuf(stderrBuffer);
    EXPECT_EQ(captured.str(), "wildmane: Animator on /Horse\\nwildmane: all progress saved\\x1b[2J: no state 'Run'\n");
}

} // namespace
} // namespace wm
