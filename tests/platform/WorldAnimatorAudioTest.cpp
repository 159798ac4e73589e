/*
 * Checks animator states and parameters, clips that follow a parameter, and how long audio sources
 * play. A test sets parameters or plays a state, lets harness time pass and reads the current
 * state, the strikes counted by the clip's event, or isPlaying(). The strike tests compare the
 * time spent in the fight state with a strike every 1.2 s, so their steps stop shortly before or
 * after one is due.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/core/Registry.h"
#include "platform/world/AnimationClip.h"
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
    // An unknown default leaves the animator in no state at all, with an empty name; it does not
    // fall back to the first one as an empty default does.
    EXPECT_EQ(horseAnimator("Gallop").currentState(), "");
    EXPECT_TRUE(logged("Animator on /Horse: default state 'Gallop' is not one of its states"));
}

// Counts the calls a clip's events make.
class StrikeCounter : public Component {
public:
    static constexpr const char* TypeName = "TestStrikeCounter";
    int strikes = 0;
    void Strike() { ++strikes; }
    // Puts Strike under its name among the type's operations, where build() looks it up for the
    // event's binding.
    static void reflect(Reflect<StrikeCounter>& r) { WM_OPERATION(r, Strike); }
};

// An animal's animator: a death clip first, then a fight clip that strikes every 1.2 s.
class WorldAnimationClipTest : public WorldTest {
protected:
    // Must come before build(), which asks the registry for this type.
    WorldAnimationClipTest() { h.engine.registry().add<StrikeCounter>(); }

    void build() {
        load([&](Scene& s) {
            GameObject& o = s.createObject("Bear");
            animator = &o.addComponent<Animator>();
            animator->parameters = {"Fighting", "Dead"};
            animator->states = {"Idle", "Fight", "Die"};
            counter = &o.addComponent<StrikeCounter>();
            // Has to be added before the fight clip: when both parameters are set, the earlier
            // clip wins.
            auto& die = o.addComponent<AnimationClip>();
            die.state = "Die";
            die.parameter = "Dead";
            auto& fight = o.addComponent<AnimationClip>();
            fight.state = "Fight";
            fight.parameter = "Fighting";
            fight.length = 1.2f;
            fight.loop = true;
            // The event lies at the very end of the loop, so each run strikes once as it closes:
            // at 1.2, 2.4 and 3.6 s.
            fight.eventTimes = {1.2f};
            const ComponentType& type = h.engine.registry().typeOf<StrikeCounter>();
            fight.events = {Binding{counter, type.operation("Strike", 0), {}}};
            fightClip = &fight;
        });
    }

    Animator* animator = nullptr;
    AnimationClip* fightClip = nullptr;
    StrikeCounter* counter = nullptr;
};

TEST_F(WorldAnimationClipTest, AParameterEntersItsClipsStateAndTheEventsComeAtTheirMoments) {
    build();
    animator->setBool("Fighting", true);
    h.frames(1);
    EXPECT_EQ(animator->currentState(), "Fight");
    // The steps add up to about 1.17 s, then 1.27 s, then 3.67 s, which passes the strikes at 1.2,
    // 2.4 and 3.6 s and stays short of 4.8 s.
    h.seconds(1.15f);
    EXPECT_EQ(counter->strikes, 0);
    h.seconds(0.1f);
    EXPECT_EQ(counter->strikes, 1) << "the first strike at 1.2 s";
    h.seconds(2.4f);
    EXPECT_EQ(counter->strikes, 3) << "then one every 1.2 s while the state lasts";

    animator->setBool("Fighting", false);
    h.seconds(3);
    EXPECT_EQ(animator->currentState(), "Idle") << "no parameter holds a state: the default one";
    EXPECT_EQ(counter->strikes, 3);
}

TEST_F(WorldAnimationClipTest, TheFirstClipWhoseParameterIsSetWinsSoTheDeadNeverStrike) {
    build();
    animator->setBool("Fighting", true);
    // Stops 0.2 s short of the first strike. 'Fighting' stays set afterwards, so only the order of
    // the clips keeps the fight from going on.
    h.seconds(1.0f);
    animator->setBool("Dead", true);
    h.seconds(5);
    EXPECT_EQ(animator->currentState(), "Die");
    EXPECT_EQ(counter->strikes, 0);
}

// A fight that flickers off for a frame now and then (the animal stepping after a player
// who moves away) keeps striking while its hold spans the gaps, and ends once the
// parameter stays off longer than the hold; a death still cuts it short at once.
TEST_F(WorldAnimationClipTest, AHeldClipGoesOnThroughMomentsItsParameterDrops) {
    build();
    fightClip->holdFor = 0.25f;
    for (int frame = 0; frame < 150; ++frame) { // 2.5 s, off one frame in three
        // Off in frames 2, 5, 8 and so on: each gap is 1/60 s, far below the hold of 0.25 s.
        animator->setBool("Fighting", frame % 3 != 2);
        h.frames(1);
        ASSERT_EQ(animator->currentState(), "Fight") << "frame " << frame;
    }
    EXPECT_EQ(counter->strikes, 2) << "at 1.2 s and 2.4 s, as if it never stopped";

    animator->setBool("Fighting", false);
    // The loop's last frame, 149, was already off, so the parameter has been down for about 0.22 s
    // here and 0.32 s after the next step, on either side of the 0.25 s hold.
    h.seconds(0.2f);
    EXPECT_EQ(animator->currentState(), "Fight") << "still within its hold";
    h.seconds(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");

    animator->setBool("Fighting", true);
    h.frames(1);
    animator->setBool("Fighting", false);
    animator->setBool("Dead", true);
    h.frames(1);
    EXPECT_EQ(animator->currentState(), "Die");
}

TEST_F(WorldAnimationClipTest, AHiddenAnimatorDoesNotMakeUpTheEventsOfItsTimeAway) {
    build();
    animator->setBool("Fighting", true);
    h.seconds(1.0f);
    hide(&animator->gameObject());
    // The state's time runs on while hidden. Strikes due from 1.2 to 10.8 s are dropped, the state
    // is about 11 s old when shown again, and the next strike is due at 10 * 1.2 = 12 s.
    h.seconds(10);
    show(&animator->gameObject());
    h.frames(1);
    EXPECT_EQ(counter->strikes, 0);
    h.seconds(0.9f);
    EXPECT_EQ(counter->strikes, 0);
    h.seconds(0.2f);
    EXPECT_EQ(counter->strikes, 1) << "the next strike of its runs, 12 s into the state";
}

TEST_F(WorldAnimationClipTest, AClipOfAnUnknownStateOrParameterIsReported) {
    load([&](Scene& s) {
        GameObject& o = s.createObject("Fox");
        // Inactive while its fields are filled, so the animator wakes at setActive(true) with all
        // of them in place and can report on them.
        o.setActive(false);
        auto& a = o.addComponent<Animator>();
        a.parameters = {"Dead"};
        a.states = {"Idle"};
        auto& clip = o.addComponent<AnimationClip>();
        clip.state = "Die";
        clip.parameter = "Deadd";
        clip.eventTimes = {0.5f};
        o.setActive(true);
    });
    EXPECT_TRUE(logged("Animator on /Fox: clip of state 'Die' is not one of its states"));
    EXPECT_TRUE(logged("Animator on /Fox: clip of state 'Die' follows 'Deadd', which is not one of its parameters"));
    EXPECT_TRUE(
        logged("Animator on /Fox: clip of state 'Die' has 0 events and 1 event times; the unmatched ones are "
               "never called"));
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
    // Scaled time stands still, yet the sound ends between 0.9 and 1.1 s: its length is counted in
    // unscaled time.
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
    // The count goes up with each play() that starts a sound, restarts included: one before and
    // two here.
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
    // Ignored on a hidden object, so the count stays at the 1 from before.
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
