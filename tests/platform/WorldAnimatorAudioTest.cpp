#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"

namespace wm::test {
namespace {

class WorldAnimatorTest : public WorldTest {
protected:
    Animator& horseAnimator(std::string defaultState) {
        Animator* animator = nullptr;
        load([&](Scene& s) {
            animator = &s.createObject("Horse").addComponent<Animator>();
            animator->parameters = {"Moving", "Jump"};
            animator->states = {"Idle", "Eat"};
            animator->defaultState = std::move(defaultState);
        });
        return *animator;
    }
};

TEST_F(WorldAnimatorTest, DeclaredParametersAndStatesWorkAndUnknownNamesAreReported) {
    Animator& a = horseAnimator("");
    EXPECT_EQ(a.currentState(), "Idle") << "without a default state, the first one";
    a.setBool("Jump", true);
    EXPECT_TRUE(a.getBool("Jump"));
    EXPECT_FALSE(a.getBool("Moving"));

    a.setBool("Jumpp", true);
    EXPECT_TRUE(logged("Animator on /Horse: no parameter 'Jumpp'"));
    EXPECT_FALSE(a.getBool("Jumpp"));

    h.seconds(1);
    a.play("Eat");
    EXPECT_EQ(a.currentState(), "Eat");
    EXPECT_NEAR(a.stateTime(), 0, 1e-6f);
    h.seconds(0.5f);
    EXPECT_NEAR(a.stateTime(), 0.5f, 1e-3f);
    a.play("Eatt");
    EXPECT_TRUE(logged("Animator on /Horse: no state 'Eatt'"));
    EXPECT_EQ(a.currentState(), "Eat");
}

TEST_F(WorldAnimatorTest, TheDefaultStateIsEnteredWhenTheObjectFirstShows) {
    EXPECT_EQ(horseAnimator("Eat").currentState(), "Eat");
    EXPECT_EQ(horseAnimator("Gallop").currentState(), "");
    EXPECT_TRUE(logged("Animator on /Horse: default state 'Gallop' is not one of its states"));
}

class WorldAudioTest : public WorldTest {
protected:
    AudioSource& source(float length, bool loop = false) {
        auto& s = add<AudioSource>(make(h.scene(), "Coin"));
        s.clip = "coin.wav";
        s.length = length;
        s.loop = loop;
        return s;
    }
    void SetUp() override { load(); }
};

TEST_F(WorldAudioTest, AOneShotPlaysForItsLengthOfRealTimeEvenWhilePaused) {
    AudioSource& coin = source(1.0f);
    h.engine.clock().setTimeScale(0);
    coin.play();
    EXPECT_TRUE(coin.isPlaying());
    EXPECT_EQ(coin.playCount(), 1);
    h.seconds(0.9f);
    EXPECT_TRUE(coin.isPlaying());
    h.seconds(0.2f);
    EXPECT_FALSE(coin.isPlaying());

    coin.play();
    coin.play(); // played again: restarts
    EXPECT_EQ(coin.playCount(), 3);
    coin.stop();
    EXPECT_FALSE(coin.isPlaying());
}

TEST_F(WorldAudioTest, LoopsPlayUntilStoppedOrHiddenAndHiddenSourcesStayQuiet) {
    AudioSource& music = source(1.0f, true);
    music.play();
    h.seconds(5);
    EXPECT_TRUE(music.isPlaying());
    music.gameObject().setActive(false);
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.playCount(), 1);

    music.playOnAwake = true;
    music.gameObject().setActive(true);
    EXPECT_TRUE(music.isPlaying()) << "plays on every showing";
    music.setEnabled(false);
    EXPECT_FALSE(music.isPlaying());
}

} // namespace
} // namespace wm::test
