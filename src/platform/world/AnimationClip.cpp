#include "platform/world/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {
// Shorter runs would make a long frame call a looping clip's events without end.
constexpr double kShortestRun = 0.05;
} // namespace

void AnimationClip::fireEventsBetween(double from, double to) const {
    if (to <= from || events.empty()) return;
    double run = std::max<double>(length, kShortestRun);
    std::size_t count = std::min(events.size(), eventTimes.size());
    double firstRun = loop ? std::max(0.0, std::floor(from / run)) : 0.0;
    for (double start = firstRun * run; start <= to; start += run) {
        for (std::size_t i = 0; i < count; ++i) {
            double moment = start + eventTimes[i];
            const Binding& event = events[i];
            if (moment <= from || moment > to || (event.target && event.target->destroyed())) continue;
            event.call();
        }
        if (!loop) break;
    }
}

void AnimationClip::reflect(Reflect<AnimationClip>& r) {
    WM_FIELD(r, state);
    WM_FIELD(r, parameter);
    WM_FIELD(r, length);
    WM_FIELD(r, loop);
    WM_FIELD(r, eventTimes);
    WM_FIELD(r, events);
}

} // namespace wm
