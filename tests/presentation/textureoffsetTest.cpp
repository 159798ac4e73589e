/*
 * Runs a scrolling object in a small scene and compares its renderer's texture offset with game
 * time multiplied by the scroll speed. The cases cover a change of speed, a paused clock and an
 * object without a renderer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../GameHarness.h"
#include "platform/world/MeshRenderer.h"
#include "presentation/textureoffset.h"

namespace wm {
namespace {

class TextureOffsetTest : public ::testing::Test {
protected:
    // Without a renderer `rend` stays null, so a test that passes false must not read it.
    void load(bool withRenderer) {
        h.scenes.add("River", [&](Scene& s) {
            GameObject& water = s.createObject("Water");
            if (withRenderer) rend = &water.addComponent<MeshRenderer>();
            scroller = &water.addComponent<textureoffset>();
            other = &s.createObject("Pond").addComponent<MeshRenderer>();
        });
        ASSERT_TRUE(h.engine.loadSceneNow("River"));
    }
    test::GameHarness h;
    MeshRenderer* rend = nullptr;
    MeshRenderer* other = nullptr;
    textureoffset* scroller = nullptr;
};

TEST_F(TextureOffsetTest, TheOffsetIsMinusGameTimeTimesTheSpeedWithoutWrapping) {
    load(true);
    h.seconds(10, 0.25f);
    EXPECT_NEAR(rend->mainTextureOffset.x, -5, 1e-4f) << "the default speed of 0.5 at 10 s";
    EXPECT_EQ(rend->mainTextureOffset.y, 0);
    scroller->scrollSpeed = 2;
    h.seconds(20, 0.25f);
    // 30 s in all at speed 2 gives -60: the offset comes from the total time and the present
    // speed. Adding up steps would give -5 - 40 = -45.
    EXPECT_NEAR(rend->mainTextureOffset.x, -60, 1e-3f) << "far past a whole texture, never wrapped";
    EXPECT_EQ(other->mainTextureOffset, (Vec2{0, 0})) << "another renderer keeps its own offset";
}

TEST_F(TextureOffsetTest, GameTimeStandsStillWhileTheGameIsPaused) {
    load(true);
    h.seconds(2);
    float paused = rend->mainTextureOffset.x;
    h.engine.clock().setTimeScale(0);
    h.seconds(3);
    EXPECT_EQ(rend->mainTextureOffset.x, paused);
}

TEST_F(TextureOffsetTest, WithoutARendererItSaysSoOnceAndScrollsNothing) {
    load(false);
    h.frames(3);
    const auto& lines = h.services.log.lines;
    // Three frames but one line: a warning repeated on each frame would make this 3.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "textureoffset on /Water: no MeshRenderer on the object; nothing scrolls"),
              1);
}

} // namespace
} // namespace wm
