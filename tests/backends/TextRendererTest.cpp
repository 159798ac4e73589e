#include "backends/sdl/TextRenderer.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/scripted/MemoryLog.h"

namespace wm {
namespace {

// A text SDL2_ttf cannot draw (here one that starts with a NUL byte, which it reads as
// empty) is remembered: the next frames do not try it again, and it is reported once.
TEST(TextRenderer, ATextThatCannotBeDrawnIsRememberedAndReportedOnce) {
    MemoryLog log;
    TextRenderer text(WM_SOURCE_DIR "/assets/fonts", log);
    ASSERT_TRUE(text.ready());
    constexpr std::string_view kUndrawable("\0\x1b[2J", 5);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(text.render(kUndrawable, 30, false, 400, TextAlign::Left), nullptr);
        text.endFrame();
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines.front().find('\x1b'), std::string::npos) << "the text is quoted escaped: " << log.lines.front();
}

} // namespace
} // namespace wm
