#include <gtest/gtest.h>

#include <algorithm>

#include "EngineHarness.h"
#include "platform/ui/UiPulse.h"
#include "platform/ui/UiRect.h"

namespace wm::test {
namespace {

TEST(UiPulse, SwellsAndShrinksAroundTheSizeItBeganWithAndGivesItBack) {
    EngineHarness h;
    UiPulse* pulse = nullptr;
    UiRect* rect = nullptr;
    h.scenes.add("Menu", [&](Scene& s) {
        auto& button = s.createObject("Button");
        rect = &button.addComponent<UiRect>();
        rect->size = {200, 100};
        pulse = &button.addComponent<UiPulse>();
        pulse->amplitude = 0.1f;
        pulse->period = 1;
        pulse->setEnabled(false);
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Menu"));
    h.frames(10);
    EXPECT_EQ(rect->size, (Vec2{200, 100})) << "still while disabled";

    pulse->setEnabled(true);
    float widest = 0, narrowest = 1000;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        widest = std::max(widest, rect->size.x);
        narrowest = std::min(narrowest, rect->size.x);
        EXPECT_NEAR(rect->size.y / rect->size.x, 0.5f, 1e-4f);
    }
    EXPECT_NEAR(widest, 220, 0.5f);
    EXPECT_NEAR(narrowest, 180, 0.5f);

    pulse->setEnabled(false);
    EXPECT_EQ(rect->size, (Vec2{200, 100}));

    // Enabled before a layout sizes the widget as it wakes (a grid that shrinks its
    // cells), it breathes around the size it is given, not the one it had.
    pulse->setEnabled(true);
    rect->size = {100, 50};
    widest = 0;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        widest = std::max(widest, rect->size.x);
    }
    EXPECT_NEAR(widest, 110, 0.5f);
    pulse->setEnabled(false);
    EXPECT_EQ(rect->size, (Vec2{100, 50}));
}

} // namespace
} // namespace wm::test
