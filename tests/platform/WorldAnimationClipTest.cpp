/*
 * Plays keyframed clips through an Animator and checks the poses, events and log messages that
 * result. One fixture builds camera, clip and tracks in code and steps the harness `h`; the other
 * loads similar parts from scene text and steps `engine`. In both, play() names a state, the state
 * picks its clip, and the time that passes then drives the tracks and events. Expected values are
 * worked out from the key times, so changing a key, a length or a step means working them out
 * anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneLoaderFixture.h"
#include "WorldFixture.h"
#include "platform/world/AnimationClip.h"
#include "platform/world/Animator.h"
#include "platform/world/ClipTrack.h"

namespace wm::test {
namespace {

// Heading of an object's rotation, in degrees (0 to 360).
float headingOf(const GameObject& o) { return o.transform().localRotation.euler().y; }

// A camera whose animator plays "Flight": a track on the camera itself and one on its
// child Lens, and a stand-by state without a clip.
class WorldClipTrackTest : public WorldTest {
protected:
    // The parts are wired inside the load callback so that the animator finds its states and clip
    // complete when it wakes. 'Still' is listed first and is therefore the state it starts in; the
    // clip is tied to 'Flight' by name alone.
    void build(ClipCurve curve = ClipCurve::Linear) {
        load([this, curve](Scene& s) {
            camera = &make(s, "Camera");
            lens = &make(s, "Lens", {}, camera);
            animator = &add<Animator>(*camera);
            animator->states = {"Still", "Flight"};
            clip = &add<AnimationClip>(*camera);
            clip->state = "Flight";
            clip->length = 4;
            flight = &add<ClipTrack>(*camera);
            flight->target = camera;
            flight->curve = curve;
            flight->times = {0, 2, 4};
            flight->positions = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
            flight->rotations = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}};
            auto& lensTrack = add<ClipTrack>(*lens);
            lensTrack.target = lens;
            // Before its first key a track holds that key's value, and after its last key that
            // one: the pitch is 0 until 1 s, 20 at 2 s and 40 from 3 s on.
            lensTrack.times = {1, 3};
            lensTrack.rotations = {{0, 0, 0}, {40, 0, 0}};
            clip->tracks = {flight, &lensTrack};
        });
    }

    GameObject* camera = nullptr;
    GameObject* lens = nullptr;
    Animator* animator = nullptr;
    AnimationClip* clip = nullptr;
    ClipTrack* flight = nullptr;
};

TEST_F(WorldClipTrackTest, PositionsAndRotationsMoveInAStraightBlendBetweenKeys) {
    build();
    EXPECT_EQ(animator->currentClip(), nullptr) << "the stand-by state has no clip";
    // Far from every key, so that the check after play() can only pass if the clip has set the
    // position.
    camera->setPosition({50, 50, 50});
    animator->play("Flight");
    EXPECT_EQ(animator->currentClip(), clip);
    EXPECT_TRUE(isNear(camera->position(), {0, 0, 0})) << "play poses the clip's start at once";

    struct Moment {
        float at;
        Vec3 position;
        float heading;
        float lensPitch; // the child's track starts at 1 s and ends at 3 s
    };
    // Each value is a share of the way between two keys. At 3.5 s the camera is (3.5 - 2) / 2 =
    // 0.75 of the way from the second key to the third: z is 7.5 and the heading 90 + 0.75 * 90 =
    // 157.5.
    const Moment moments[] = {
        {0.5f, {2.5f, 0, 0}, 22.5f, 0}, {1.0f, {5, 0, 0}, 45, 0},          {2.0f, {10, 0, 0}, 90, 20},
        {3.0f, {10, 0, 5}, 135, 40},    {3.5f, {10, 0, 7.5f}, 157.5f, 40},
    };
    float elapsed = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        h.seconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_TRUE(isNear(camera->position(), m.position, 0.05f));
        EXPECT_NEAR(headingOf(*camera), m.heading, 0.5f);
        EXPECT_NEAR(lens->transform().localRotation.euler().x, m.lensPitch, 0.5f);
        EXPECT_TRUE(isNear(lens->transform().localPosition, {})) << "a track without positions leaves them";
    }
}

TEST_F(WorldClipTrackTest, ASmoothTrackPassesThroughItsKeysWithoutCornersAndEndsAtRest) {
    build(ClipCurve::Smooth);
    animator->play("Flight");
    auto at = [this](float t) { return flight->positionAt(t); };
    EXPECT_TRUE(isNear(at(0), {0, 0, 0}));
    EXPECT_TRUE(isNear(at(2), {10, 0, 0}));
    EXPECT_TRUE(isNear(at(4), {10, 0, 10}));
    EXPECT_NEAR(flight->rotationAt(0).euler().y, 0, 0.5f);
    EXPECT_NEAR(flight->rotationAt(2).euler().y, 90, 0.5f);

    // Speeds are measured over steps of 0.001 s. A straight blend would show 5 units a second at
    // both ends and, at the middle key, a jump from +x to +z of about 7.07 units a second; the
    // limits of 0.1 rule both out.
    const float d = 0.001f;
    EXPECT_LT(distance(at(0), at(d)) / d, 0.1f) << "starts from rest";
    EXPECT_LT(distance(at(4 - d), at(4)) / d, 0.1f) << "comes to rest at the end";
    Vec3 before = (at(2) - at(2 - d)) / d, after = (at(2 + d) - at(2)) / d;
    EXPECT_LT(distance(before, after), 0.1f) << "no corner at the middle key";
    EXPECT_GT(at(2).x - at(1).x, 0) << "moves on between the keys";

    float headingBefore = flight->rotationAt(2 - d).euler().y, headingAfter = flight->rotationAt(2 + d).euler().y;
    EXPECT_NEAR((90 - headingBefore) / d, (headingAfter - 90) / d, 1.0f) << "turns without a jolt at the key";
}

TEST_F(WorldClipTrackTest, AtItsEndTheClipHoldsItsLastPoseAndThenLeavesTheObjectAlone) {
    build();
    animator->play("Flight");
    h.seconds(5);
    EXPECT_TRUE(isNear(camera->position(), {10, 0, 10}));
    EXPECT_NEAR(headingOf(*camera), 180, 0.5f);
    EXPECT_EQ(animator->currentState(), "Flight") << "the state stays until another one is played";
    // Were the clip still writing its pose, the next frames would put the camera back at (10, 0,
    // 10).
    camera->setPosition({1, 2, 3});
    h.seconds(1);
    EXPECT_TRUE(isNear(camera->position(), {1, 2, 3})) << "an ended clip no longer moves its objects";

    // 'Flight' is still the current state here: playing it again restarts it rather than being
    // ignored.
    animator->play("Flight");
    EXPECT_TRUE(isNear(camera->position(), {0, 0, 0})) << "played again: from the start";
    h.seconds(1);
    EXPECT_TRUE(isNear(camera->position(), {5, 0, 0}, 0.05f));
}

TEST_F(WorldClipTrackTest, TracksThatCannotPlayAsWrittenAreReportedWhenTheAnimatorWakes) {
    load([](Scene& s) {
        GameObject& horse = make(s, "Horse");
        GameObject& stranger = make(s, "Stranger");
        add<Animator>(horse).states = {"Trick"};
        auto& rear = add<AnimationClip>(horse);
        rear.state = "Rear";
        rear.length = 1;
        rear.eventTimes = {0.5f};
        // Each track gets its own object under Horse, all with the same name, so the five reports
        // share the path /Horse/Track and differ only in their reason.
        auto track = [&](GameObject* target, std::vector<float> times, std::vector<Vec3> positions) {
            auto& t = add<ClipTrack>(make(s, "Track", {}, &horse));
            t.target = target;
            t.times = std::move(times);
            t.positions = std::move(positions);
            rear.tracks.push_back(&t);
        };
        // Each call breaks one rule: a target outside Horse, equal key times, two times for one
        // position, a last key at 2 s in a 1 s clip, and no target. The rest of the track is well
        // formed, so one reason is expected from each.
        track(&stranger, {0, 1}, {{}, {1, 0, 0}});
        track(&horse, {0, 0}, {{}, {}});
        track(&horse, {0, 1}, {{}});
        track(&horse, {0, 2}, {{}, {1, 0, 0}});
        track(nullptr, {0}, {{}});
    });
    const std::string rear = "Animator on /Horse: clip of state 'Rear'";
    const std::string track = rear + ": the track on /Horse/Track does not play as written: ";
    EXPECT_TRUE(logged(rear + " is not one of its states"));
    EXPECT_TRUE(logged(rear + " has 0 events and 1 event times; the unmatched ones are never called"));
    EXPECT_TRUE(logged(track + "it moves /Stranger, which is not this object or under it"));
    EXPECT_TRUE(logged(track + "its key times must rise, but 0 follows 0"));
    EXPECT_TRUE(logged(track + "it has 2 key times, 1 positions and 0 rotations (give one of each per time, or none)"));
    EXPECT_TRUE(logged(track + "its keys after the clip's length of 1 s are never reached"));
    EXPECT_TRUE(logged(track + "it has no target"));
}

TEST_F(WorldClipTrackTest, ATrackOutsideTheAnimatorsObjectDoesNotMoveIt) {
    build();
    GameObject& stranger = make(h.scene(), "Stranger", {7, 7, 7});
    flight->target = &stranger;
    animator->play("Flight");
    h.seconds(1);
    EXPECT_TRUE(isNear(stranger.position(), {7, 7, 7}));
}

// Scene data: a clip written in a scene file, whose events call a Probe.
class WorldClipSceneTest : public SceneLoaderFixture {
protected:
    // The caller's text goes on right below `type: AnimationClip`: its fields need 16 spaces, and
    // a further component starts with a dash after 14, as kTrick does for its ClipTrack.
    static std::string sceneWith(const std::string& clip) {
        return "format: 1\n"
               "objects:\n"
               "  - name: Horse\n"
               "    components:\n"
               "      - {type: Probe}\n"
               "      - {type: Animator, states: [Stand, Trick], clips: [Clips/Trick]}\n"
               "    children:\n"
               "      - name: Clips\n"
               "        children:\n"
               "          - name: Trick\n"
               "            components:\n"
               "              - type: AnimationClip\n" +
               clip;
    }
    // Runs whole frames of 1/60 s: 0.45 s gives 27 and 0.1 s gives 6. The small margin keeps a
    // rounding error in the sum from adding one frame more.
    void step(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 1.0f / 60) engine->step(1.0f / 60);
    }
};

// Times and events are paired by their place in the lists, so both have four entries. `.` is the
// object holding the clip, where the ClipTrack sits too, and `../..` climbs from Trick over Clips
// to Horse.
constexpr const char* kTrick =
    "                state: Trick\n"
    "                length: 2\n"
    "                tracks: [.]\n"
    "                eventTimes: [0, 0.5, 0.5, 2]\n"
    "                events:\n"
    "                  - {target: ../.., call: Probe.Poke, arg: 1}\n"
    "                  - {target: ../.., call: Probe.Poke}\n"
    "                  - {target: ../.., call: Probe.Poke, arg: 2}\n"
    "                  - {target: ../.., call: Probe.Poke, arg: 3}\n"
    "              - type: ClipTrack\n"
    "                target: ../..\n"
    "                times: [0, 2]\n"
    "                positions: [[0, 0, 0], [0, 4, 0]]\n";

TEST_F(WorldClipSceneTest, AClipOfTheSceneFileCallsEachEventOnceAtItsMoment) {
    Scene* scene = loadMain(sceneWith(kTrick));
    ASSERT_NE(scene, nullptr);
    auto* probe = componentAt<Probe>(*scene, "/Horse");
    auto* animator = componentAt<Animator>(*scene, "/Horse");
    EXPECT_EQ(animator->currentState(), "Stand");
    animator->play("Trick");
    engine->step(1.0f / 60);
    EXPECT_EQ(probe->lastPoke, 1) << "an event at 0 s comes in the first frame of the state";
    EXPECT_EQ(probe->pokes, 0);

    // With the frame before it that makes 28 frames, about 0.47 s, just short of the events at 0.5
    // s; the 6 frames of the next step go past them.
    step(0.45f);
    EXPECT_EQ(probe->pokes, 0);
    step(0.1f);
    EXPECT_EQ(probe->pokes, 1) << "the events of one moment in list order";
    EXPECT_EQ(probe->lastPoke, 2);
    // The track rises 4 units in 2 s, so about 0.55 s gives 1.1; the tolerance covers a frame more
    // or less.
    EXPECT_NEAR(scene->find("/Horse")->position().y, 1.1f, 0.1f);

    step(3);
    EXPECT_EQ(probe->pokes, 1) << "each event once";
    EXPECT_EQ(probe->lastPoke, 3) << "an event at the clip's end comes too";

    // lastPoke is 3 here, so seeing 1 shows that the event at 0 s came again although no game time
    // passes.
    engine->clock().setTimeScale(0);
    animator->play("Trick");
    step(1);
    EXPECT_EQ(probe->lastPoke, 1) << "a stopped clock holds the clip at its start";
    EXPECT_EQ(probe->pokes, 1);
    engine->clock().setTimeScale(1);
    step(0.6f);
    EXPECT_EQ(probe->pokes, 2) << "played again, its events come again";
}

TEST_F(WorldClipSceneTest, ALoopingClipCallsItsEventsInEveryRun) {
    Scene* scene =
        loadMain(sceneWith("                state: Trick\n"
                           "                length: 1\n"
                           "                loop: true\n"
                           "                eventTimes: [0.25]\n"
                           "                events: [{target: ../.., call: Probe.Poke}]\n"));
    ASSERT_NE(scene, nullptr);
    componentAt<Animator>(*scene, "/Horse")->play("Trick");
    // Events fall at 0.25, 1.25, 2.25 and 3.25 s; the fifth would come at 4.25 s.
    step(3.5f);
    EXPECT_EQ(componentAt<Probe>(*scene, "/Horse")->pokes, 4);
}

// A clip named in `clips` brings its state: a cut scene kept beside its level need not be
// listed in the camera animator's states. A clip on the animator's own object does not.
TEST_F(WorldClipSceneTest, AClipNamedInClipsBringsItsState) {
    Scene* scene = loadMain(
        "format: 1\n"
        "objects:\n"
        "  - name: Camera\n"
        "    components:\n"
        "      - {type: Animator, states: [Still], clips: [Clips/*]}\n"
        "      - {type: AnimationClip, state: Own, length: 1}\n"
        "    children:\n"
        "      - name: Clips\n"
        "        children:\n"
        "          - {name: Flight1, components: [{type: AnimationClip, state: Flight1, length: 1}]}\n"
        "          - {name: Flight2, components: [{type: AnimationClip, state: Flight2, length: 1}]}\n");
    ASSERT_NE(scene, nullptr);
    auto* animator = componentAt<Animator>(*scene, "/Camera");
    EXPECT_EQ(animator->currentState(), "Still");
    animator->play("Flight2");
    EXPECT_EQ(animator->currentState(), "Flight2");
    EXPECT_TRUE(animator->hasState("Flight1"));
    EXPECT_FALSE(animator->hasState("Own"));
    EXPECT_FALSE(animator->hasState("Flight3"));
}

TEST_F(WorldClipSceneTest, AnEventCallingAnUnknownOperationStopsTheLoadAtItsPlace) {
    std::string error =
        loadError(sceneWith("                state: Trick\n"
                            "                eventTimes: [0.5]\n"
                            "                events: [{target: ../.., call: Probe.Pock}]\n"));
    // 15 is the `events` line, the third one added after the twelve that sceneWith writes, and 48,
    // counted from 1, is the column where `Probe.Pock` begins. Changing the text of sceneWith can
    // move both.
    EXPECT_EQ(error, shown("Main.yaml") + ":15:48: Probe has no operation 'Pock' (did you mean 'Poke'?)");
}

} // namespace
} // namespace wm::test
