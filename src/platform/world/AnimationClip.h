#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Value.h"

namespace wm {

template <class C> class Reflect;

class ClipTrack;

// What an Animator plays while it is in `state`: tracks that move its object and the
// objects under it (a camera's flight over the level, a horse's trick), and events,
// calls of operations by name made at moments of the clip: `events[i]` at
// `eventTimes[i]` seconds into it (an animal's strike). Events are bindings, checked
// when the scene loads. A clip with a `parameter` also puts the animator in its state
// while that boolean parameter is set; of several such clips the first wins (put a
// death before a fight, and a dead animal never fights). A parameter that drops for a
// moment does not cut its clip short: the state stays `holdFor` seconds after it was last
// set, and goes on from where it was if the parameter comes back meanwhile (an animal
// that steps back and closes in again goes on with its lunge). The clip lasts `length`
// seconds; after that a clip that does not loop holds its last pose, and one that loops
// runs again from its start, events and all.
class AnimationClip : public Component {
public:
    WM_COMPONENT(AnimationClip);

    std::string state;
    std::string parameter; // empty: only Animator::play enters the state
    float holdFor = 0;     // seconds the state stays after its parameter drops
    float length = 1.0f;
    bool loop = false;
    std::vector<float> eventTimes;
    std::vector<Binding> events;
    std::vector<ClipTrack*> tracks;

    // The moment in the clip's run `seconds` into its state: up to its end, or round
    // again for a looping clip.
    [[nodiscard]] float runTime(double seconds) const;
    // Moves the targets of the tracks that can play to where the clip has them `seconds`
    // into the state; only `root` and the objects under it move.
    void pose(double seconds, const GameObject& root) const;
    // The events whose moments lie after `from` and up to `to` seconds into the state,
    // in the order of their moments (events of the same moment in list order).
    [[nodiscard]] std::vector<Binding> eventsBetween(double from, double to) const;

    static void reflect(Reflect<AnimationClip>& r);
};

} // namespace wm
