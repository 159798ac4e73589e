#include "platform/core/Timeline.h"

#include <algorithm>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {
// Game time is summed from float frame times: a due time reached up to this much late
// in the sum still counts as reached.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

Timeline::Timeline(const GameClock& clock) : clock_(clock) {}

Timeline::~Timeline() {
    for (auto& s : sequences_)
        if (s.handle) s.handle.destroy();
}

// --- The time rule ---------------------------------------------------------------------

double Timeline::dueAfter(float seconds) const { return clock_.gameTime() + std::max(0.0f, seconds); }

bool Timeline::isDue(double due) const { return due <= clock_.gameTime() + kTimeEpsilon; }

// Every list is kept in the order its items were scheduled, so a stable sort by due time
// leaves items due at the same time in that order.
template <class Item> std::vector<std::size_t> Timeline::dueInOrder(const std::vector<Item>& items) const {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (isDue(items[i].due)) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) { return items[a].due < items[b].due; });
    return due;
}

template <class Item> std::vector<Item> Timeline::takeDue(std::vector<Item>& items) const {
    std::vector<Item> due;
    for (std::size_t i : dueInOrder(items)) due.push_back(items[i]);
    std::erase_if(items, [this](const Item& item) { return isDue(item.due); });
    return due;
}

// --- Scheduling ------------------------------------------------------------------------

void Timeline::scheduleCall(Component& target, const OperationInfo& operation, float seconds) {
    calls_.push_back({dueAfter(seconds), &target, &operation});
}

void Timeline::scheduleDestruction(GameObject& object, float seconds) {
    destructions_.push_back({dueAfter(seconds), &object});
}

void Timeline::startSequence(Component& owner, Sequence sequence) {
    Sequence::Handle handle = sequence.release();
    if (!handle) return;
    sequences_.push_back({0, &owner, handle});
    resume(sequences_.size() - 1);
    sweepSequences();
}

// --- Frame steps -----------------------------------------------------------------------

void Timeline::runDueCalls() {
    for (auto& call : takeDue(calls_)) {
        // An earlier call of this step may have destroyed the target.
        if (call.target->destroyed() || call.target->gameObject().destroyed()) continue;
        call.operation->call(*call.target, {});
    }
}

void Timeline::resumeDueSequences() {
    for (std::size_t i : dueInOrder(sequences_)) {
        // An earlier sequence of this step may have stopped this one.
        if (sequences_[i].cancelled || sequences_[i].handle.done()) continue;
        resume(i);
    }
    sweepSequences();
}

std::vector<GameObject*> Timeline::takeDueDestructions() {
    std::vector<GameObject*> due;
    for (auto& d : takeDue(destructions_)) due.push_back(d.object);
    return due;
}

// Sequences stay in the list while a step walks it by position: new ones are added at
// the end, and finished or stopped ones are only freed once no sequence is running.
void Timeline::resume(std::size_t index) {
    Sequence::Handle handle = sequences_[index].handle;
    ++resuming_;
    handle.resume();
    --resuming_;
    if (!handle.done()) sequences_[index].due = dueAfter(handle.promise().waitSeconds);
}

// --- Hiding, destroying, leaving -------------------------------------------------------

void Timeline::objectHidden(const GameObject& object) {
    stopSequences([&object](const RunningSequence& s) { return &s.owner->gameObject() == &object; });
}

void Timeline::componentDestroyed(const Component& component) {
    std::erase_if(calls_, [&component](const DelayedCall& call) { return call.target == &component; });
    stopSequences([&component](const RunningSequence& s) { return s.owner == &component; });
}

void Timeline::objectDestroyed(const GameObject& object) {
    std::erase_if(calls_, [&object](const DelayedCall& call) { return &call.target->gameObject() == &object; });
    objectHidden(object);
}

void Timeline::clear() {
    stopSequences([](const RunningSequence&) { return true; });
    calls_.clear();
    destructions_.clear();
}

template <class Stops> void Timeline::stopSequences(Stops stops) {
    for (auto& s : sequences_)
        if (stops(s)) s.cancelled = true;
    sweepSequences();
}

void Timeline::sweepSequences() {
    if (resuming_ > 0) return; // a sequence is running: it may not be freed under itself
    std::erase_if(sequences_, [](RunningSequence& s) {
        if (!s.cancelled && !s.handle.done()) return false;
        s.handle.destroy();
        return true;
    });
}

std::size_t Timeline::runningSequences() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const RunningSequence& s) {
        return !s.cancelled && !s.handle.done();
    }));
}

} // namespace wm
