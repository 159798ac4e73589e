#include <gtest/gtest.h>

#include "backends/sdl/GraphicsQuality.h"

namespace wm {
namespace {

// The menu stores any level it is given; the renderer draws the nearest level it has.
TEST(GraphicsQuality, ALevelItDoesNotHaveIsDrawnAsTheNearestOne) {
    const struct { int asked, drawn; } cases[]{{1, 1}, {2, 2}, {3, 3}, {4, 3}, {100, 3}, {0, 1}, {-2, 1}};
    for (const auto& c : cases) EXPECT_EQ(GraphicsQuality::forLevel(c.asked).level, c.drawn) << c.asked;
}

} // namespace
} // namespace wm
