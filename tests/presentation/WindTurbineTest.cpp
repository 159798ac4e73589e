/*
 * Spins a rotor on a tower turned sideways and reads its world axes after whole frames, which pins
 * a turn of a fixed angle per frame about the rotor's own axis rather than the tower's or the
 * world's.
 */
#include <gtest/gtest.h>

#include "../GameHarness.h"
#include "presentation/WindTurbine.h"

namespace wm {
namespace {

TEST(WindTurbineTest, TurnsByItsAnglesEveryFrameAboutItsOwnAxesWhateverTheFrameTime) {
    test::GameHarness h;
    WindTurbine* rotor = nullptr;
    h.scenes.add("Farm", [&](Scene& s) {
        GameObject& tower = s.createObject("Tower");
        tower.setLocalRotation(Quat::fromEuler({0, 90, 0})); // faces +x
        GameObject& hub = s.createObject("Rotor", &tower);
        rotor = &hub.addComponent<WindTurbine>();
        rotor->z = 10;
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Farm"));
    GameObject& hub = rotor->gameObject();
    h.frames(9, 1.0f / 30);
    // Nine frames of 10 degrees about its own forward axis, which the tower turned to +x.
    EXPECT_NEAR(hub.forward().x, 1, 1e-4f) << "the axis it spins about stays put";
    Vec3 blade = hub.rotation().up();
    EXPECT_NEAR(blade.y, 0, 1e-4f) << "a quarter turn";
    EXPECT_NEAR(std::abs(blade.z), 1, 1e-4f);
    h.engine.clock().setTimeScale(0);
    // Nine more frames make 180 degrees in all, so the up axis points down. A turn scaled by game
    // time would have stayed at 90 degrees, with up.y near 0.
    h.frames(9);
    EXPECT_NEAR(hub.rotation().up().y, -1, 1e-4f) << "per frame, so a paused game does not stop it";
}

} // namespace
} // namespace wm
