#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Value.h"

namespace wm {

template <class C> class Reflect;

// A clip of the animator on its object: it plays while that animator is in `state`. A
// clip with a `parameter` also puts the animator in its state while that boolean
// parameter is set; of several such clips the first on the object wins (put a death
// before a fight, and a dead animal never fights). Each run of the clip lasts `length`
// seconds, and a looping clip runs again and again while its state lasts. Events are
// calls made at moments of each run: `events[i]` at `eventTimes[i]` seconds into it.
class AnimationClip : public Component {
public:
    static constexpr const char* TypeName = "AnimationClip";

    std::string state;
    std::string parameter; // empty: only Animator::play enters the state
    float length = 1.0f;
    bool loop = false;
    std::vector<float> eventTimes;
    std::vector<Binding> events;

    // Makes the calls of the events whose moments lie after `from` and up to `to`
    // seconds into the state, in order of their moments (a run's events in list order).
    void fireEventsBetween(double from, double to) const;

    static void reflect(Reflect<AnimationClip>& r);
};

} // namespace wm
