/*
 * Checks that photo mode swaps a ride's camera and screen for a free camera and its controls, and
 * puts them back afterwards. SetUp() builds one scene and wires the PhotoMode component to its
 * objects; the tests then call the button handlers directly and read which objects are active.
 * Frames are run where the outcome depends on them: a shot hides the controls at once, the next
 * frame returns them with a notice, and the notice goes after a set time.
 */
#include <gtest/gtest.h>

#include "../GameHarness.h"
#include "platform/world/Camera.h"
#include "presentation/CameraMove.h"
#include "presentation/PhotoMode.h"

namespace wm {
namespace {

// A ride with its camera, its screen and a card already put away; photo mode's camera,
// controls and notice.
class PhotoModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.scenes.add("Ride", [&](Scene& s) {
            ride = &s.createObject("RideCamera").addComponent<Camera>();
            ride->gameObject().setLocalPosition({4, 3, -6});
            ride->gameObject().setLocalRotation(Quat::fromEuler({20, 90, 0}));
            ride->fieldOfView = 50;
            ride->setLayerCullDistances({0, 0, 0, 0, 0, 0, 0, 300});
            screen = &s.createObject("Screen");
            card = &s.createObject("Card");
            // Listed in Hidden though already inactive, so the test can tell restoring the earlier
            // state from switching everything on.
            card->setActive(false);
            GameObject& camera = s.createObject("PhotoCamera");
            camera.setActive(false);
            camera.addComponent<Camera>().depth = 2;
            controls = &s.createObject("Controls");
            controls->setActive(false);
            saved = &s.createObject("Saved");
            saved->setActive(false);
            photo = &s.createObject("Photo").addComponent<PhotoMode>();
            photo->RideCamera = ride;
            photo->PhotoCamera = &camera.addComponent<CameraMove>();
            // The ride camera's own object is on the list, so leaving photo mode has to bring it
            // back as well.
            photo->Hidden = {screen, card, &ride->gameObject()};
            photo->Controls = controls;
            photo->Saved = saved;
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Ride"));
    }
    [[nodiscard]] GameObject& camera() const { return photo->PhotoCamera->gameObject(); }

    test::GameHarness h;
    Camera* ride = nullptr;
    GameObject *screen = nullptr, *card = nullptr, *controls = nullptr, *saved = nullptr;
    PhotoMode* photo = nullptr;
};

TEST_F(PhotoModeTest, TheFreeCameraStartsAsTheRideCameraSawAndTheRideComesBackAsItWas) {
    photo->PhotoBtnClicked();
    h.frames(1);
    EXPECT_TRUE(photo->flying());
    EXPECT_EQ(Camera::active(h.scene()), camera().getComponent<Camera>());
    EXPECT_LT(distance(camera().position(), {4, 3, -6}), 1e-4f);
    // The ride camera is pitched by 20 and turned by 90 degrees; only the turn is taken over,
    // which points forward along +x.
    EXPECT_LT(distance(camera().forward(), Vec3::right()), 1e-4f) << "the ride camera's way, level";
    const Camera& lens = *camera().getComponent<Camera>();
    EXPECT_EQ(lens.fieldOfView, 50);
    // Index 7 is the last of the eight distances given to the ride camera, the only one that is
    // not 0.
    EXPECT_EQ(lens.cullDistance(7), 300);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(controls->activeSelf());

    photo->BackBtnClicked();
    EXPECT_FALSE(photo->flying());
    EXPECT_FALSE(camera().activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(ride->gameObject().activeSelf());
    EXPECT_FALSE(card->activeSelf()) << "what was put away before stays so";
    photo->BackBtnClicked();
    EXPECT_TRUE(screen->activeSelf()) << "back again changes nothing";
}

TEST_F(PhotoModeTest, AShotIsTakenWithoutTheControlsWhichComeBackWithTheNoticeTheFrameAfter) {
    photo->ShotBtnClicked();
    EXPECT_EQ(h.services.app.screenshots, 0) << "no shot outside photo mode";
    photo->PhotoBtnClicked();
    h.frames(1);
    photo->ShotBtnClicked();
    photo->ShotBtnClicked(); // twice in one frame: one picture
    EXPECT_EQ(h.services.app.screenshots, 1);
    EXPECT_FALSE(controls->activeSelf());
    h.frames(1);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_TRUE(saved->activeSelf());
    // The two waits bracket the 1.5 s of the notice: still there after 1.4 s, gone after 1.6 s.
    h.seconds(1.4f);
    EXPECT_TRUE(saved->activeSelf());
    h.seconds(0.2f);
    EXPECT_FALSE(saved->activeSelf()) << "after 1.5 s";
    photo->ShotBtnClicked();
    EXPECT_EQ(h.services.app.screenshots, 2);
}

} // namespace
} // namespace wm
