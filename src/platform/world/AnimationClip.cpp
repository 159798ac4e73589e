/*
 * Turns the seconds spent in a state into a moment of the clip, poses the tracks there and picks
 * the events that came due. Posing clamps or wraps the time, while the event search keeps it
 * unwrapped so that one call can span several runs. The caller remembers how far events were
 * called.
 */
#include "platform/world/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Registry.h"
#include "platform/world/ClipTrack.h"

namespace wm {

namespace {

// Shorter runs would make a long frame call a looping clip's events without end.
constexpr double kShortestRun = 0.05;
// A moment counts as reached within a microsecond, as delayed calls do.
constexpr double kTolerance = 1e-6;

} // namespace

float AnimationClip::runTime(double seconds) const {
    if (!loop) return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(length)));
    double run = std::max<double>(length, kShortestRun);
    return static_cast<float>(std::fmod(std::max(seconds, 0.0), run));
}

void AnimationClip::pose(double seconds, const GameObject& root) const {
    float moment = runTime(seconds);
    for (const ClipTrack* track : tracks)
        if (track && track->movesWithin(root)) track->pose(moment);
}

std::vector<Binding> AnimationClip::eventsBetween(double from, double to) const {
    std::vector<std::pair<double, const Binding*>> due;
    std::size_t count = std::min(events.size(), eventTimes.size());
    double run = std::max<double>(length, kShortestRun);
    // The run that `from` falls in: with runs of 2 s, 5 gives 4, and the -1 of a state just
    // entered gives 0.
    double start = loop ? std::max(0.0, std::floor(from / run)) * run : 0.0;
    for (; start <= to + kTolerance; start += run) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!loop && eventTimes[i] > length) continue; // after the clip's end
            double moment = start + eventTimes[i];
            // Both ends shift by the same tolerance, so when one call's `to` is the next one's
            // `from`, no event is lost or repeated.
            if (moment > from + kTolerance && moment <= to + kTolerance) due.emplace_back(moment, &events[i]);
        }
        if (!loop) break;
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Binding> calls;
    calls.reserve(due.size());
    for (const auto& entry : due) calls.push_back(*entry.second);
    return calls;
}

void AnimationClip::reflect(Reflect<AnimationClip>& r) {
    WM_FIELD(r, state);
    WM_FIELD(r, parameter);
    WM_FIELD(r, holdFor);
    WM_FIELD(r, length);
    WM_FIELD(r, loop);
    WM_FIELD(r, eventTimes);
    WM_FIELD(r, events);
    WM_FIELD(r, tracks);
}

} // namespace wm
