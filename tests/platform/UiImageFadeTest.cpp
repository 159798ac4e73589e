#include <gtest/gtest.h>

#include <string>

#include "EngineHarness.h"
#include "platform/core/GameClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageFade.h"

namespace wm {
namespace {

// A black screen (alpha 0.8 of its own) that fades over 2 s each time it is shown.
class UiImageFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.scenes.add("Fade", [this](Scene& s) {
            screen = &s.createObject("Black");
            image = &screen->addComponent<Image>();
            image->color = {0, 0, 0, 0.8f};
            fade = &screen->addComponent<ImageFade>();
            fade->duration = duration;
            screen->setActive(false);
        });
        ASSERT_TRUE(h.engine.loadSceneNow("Fade"));
    }

    [[nodiscard]] float alpha() const { return image->color.a; }

    test::EngineHarness h;
    GameObject* screen = nullptr;
    Image* image = nullptr;
    ImageFade* fade = nullptr;
    float duration = 2;
};

TEST_F(UiImageFadeTest, EachShowingEasesTheAlphaUpToItsOwnAndBackAcrossTheDuration) {
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        screen->setActive(true);
        EXPECT_FLOAT_EQ(alpha(), 0);
        // eased: slow at both ends and at the turn, half way up at a quarter of the time
        const float expected[] = {0.4f, 0.8f, 0.4f, 0.0f, 0.0f};
        for (float want : expected) {
            h.seconds(0.5f);
            EXPECT_NEAR(alpha(), want, 0.01f);
        }
        screen->setActive(false);
        EXPECT_FLOAT_EQ(alpha(), 0.8f); // the image keeps its own colour while the fade is off
    }
}

TEST_F(UiImageFadeTest, ATimeScaleOfZeroHoldsTheFade) {
    screen->setActive(true);
    h.seconds(0.5f);
    h.engine.clock().setTimeScale(0);
    h.seconds(3);
    EXPECT_NEAR(alpha(), 0.4f, 0.01f);
}

class UiImageFadeWithoutTimeTest : public UiImageFadeTest {
protected:
    UiImageFadeWithoutTimeTest() { duration = 0; }
};

TEST_F(UiImageFadeWithoutTimeTest, ADurationOfZeroIsReportedAndShowsTheImageAsItIs) {
    screen->setActive(true);
    h.frames(2);
    EXPECT_FLOAT_EQ(alpha(), 0.8f);
    EXPECT_EQ(h.services.log.lines.back(), "ImageFade on /Black: duration 0 is not above 0; the image does not fade");
}

} // namespace
} // namespace wm
