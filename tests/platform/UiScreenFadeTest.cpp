#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "platform/core/GameClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenFade.h"

namespace wm {
namespace {

// A dim of alpha 0.8 of its own that follows two covers the story shows and hides: in
// over 0.4 s, held 0.3 s after the covers go, out over 0.5 s.
class UiScreenFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.scenes.add("Fade", [this](Scene& s) {
            cover = &s.createObject("FadeIMG");
            cover->setActive(false);
            other = &s.createObject("BlackImg");
            other->setActive(false);
            GameObject& dim = s.createObject("ScreenFade");
            image = &dim.addComponent<Image>();
            image->color = {0, 0, 0, 0.8f};
            fade = &dim.addComponent<ScreenFade>();
            fade->covers = {cover, other};
            fade->fadeIn = 0.4f;
            fade->hold = 0.3f;
            fade->fadeOut = 0.5f;
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Fade"));
    }

    [[nodiscard]] float alpha() const { return image->color.a; }

    test::EngineHarness h;
    GameObject* cover = nullptr;
    GameObject* other = nullptr;
    Image* image = nullptr;
    ScreenFade* fade = nullptr;
};

TEST_F(UiScreenFadeTest, EasesInWhileACoverIsShownHoldsAfterItGoesThenEasesOut) {
    h.frames(3);
    EXPECT_FLOAT_EQ(alpha(), 0) << "clear with no cover shown";
    cover->setActive(true);
    h.seconds(0.2f);
    EXPECT_NEAR(alpha(), 0.4f, 0.03f) << "half way in, eased";
    h.seconds(0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.8f) << "full at its own alpha, never above";
    h.seconds(1);
    EXPECT_FLOAT_EQ(alpha(), 0.8f) << "full for as long as the cover stays";
    cover->setActive(false);
    h.seconds(0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.8f) << "held after the cover is hidden";
    h.seconds(0.3f);
    EXPECT_NEAR(alpha(), 0.4f, 0.06f) << "half way out";
    h.seconds(0.3f);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

// A second cover shown as the first goes keeps the screen dimmed; a cover shown again
// while easing out eases back in from where the fade is, with no jump.
TEST_F(UiScreenFadeTest, AnyCoverKeepsItAndAReturnEasesBackFromWhereItIs) {
    cover->setActive(true);
    h.seconds(0.5f);
    other->setActive(true);
    cover->setActive(false);
    h.seconds(1);
    EXPECT_FLOAT_EQ(alpha(), 0.8f);
    other->setActive(false);
    h.seconds(0.3f + 0.25f);
    float easingOut = alpha();
    ASSERT_GT(easingOut, 0.1f);
    ASSERT_LT(easingOut, 0.7f);
    cover->setActive(true);
    h.frames(1);
    EXPECT_GT(alpha(), easingOut);
    EXPECT_LT(alpha(), easingOut + 0.1f);
}

TEST_F(UiScreenFadeTest, ATimeScaleOfZeroHoldsIt) {
    cover->setActive(true);
    h.seconds(0.2f);
    float held = alpha();
    h.engine.clock().setTimeScale(0);
    cover->setActive(false);
    h.seconds(3);
    EXPECT_FLOAT_EQ(alpha(), held);
}

} // namespace
} // namespace wm
