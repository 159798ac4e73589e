/*
 * Calls DisplayTime directly on a FreeRideMode built in a small scene and compares the text it
 * leaves in the label, without running a ride.
 */
#include <gtest/gtest.h>

#include <string>

#include "../GameHarness.h"
#include "freeride/FreeRideMode.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

// The countdown label: minutes and seconds of the time left plus one second, two digits
// each, never below 00:00.
TEST(FreeRideModeTest, TheCountdownShowsTheTimeLeftRoundedUpToWholeSeconds) {
    test::GameHarness h;
    FreeRideMode* ride = nullptr;
    h.scenes.add("Ride", [&](Scene& s) {
        GameObject& controller = s.createObject("Controller");
        ride = &controller.addComponent<FreeRideMode>();
        ride->timeText = &s.createObject("Time").addComponent<Label>();
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Ride"));

    struct Case {
        float timeLeft;
        const char* shown;
    };
    // 29.99 plus one is 30.99, cut to 30, while a full 30 gives 31. -2.5 gives -1.5, which is held
    // at zero. Minutes do not roll over into hours: 3599.5 shows 60:00.
    const Case cases[] = {
        {30.0f, "00:31"}, {29.99f, "00:30"}, {29.5f, "00:30"},   {75.0f, "01:16"},  {58.999f, "00:59"},
        {59.0f, "01:00"}, {0.5f, "00:01"},   {0.0f, "00:01"},    {-0.01f, "00:00"}, {-0.99f, "00:00"},
        {-2.5f, "00:00"}, {599.0f, "10:00"}, {3599.5f, "60:00"},
    };
    for (const Case& c : cases) {
        ride->DisplayTime(c.timeLeft);
        EXPECT_EQ(ride->timeText->text, c.shown) << "with " << c.timeLeft << " s left";
    }
}

} // namespace
} // namespace wm
