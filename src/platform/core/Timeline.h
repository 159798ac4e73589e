#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Sequence.h"

namespace wm {

class Component;
class GameClock;
class GameObject;
struct OperationInfo;

// Everything of one scene that waits on game time: delayed calls by method name, timed
// sequences and delayed destruction of objects. Its Scene schedules work at any time
// and runs the due work at the frame's delayed-call, sequence and destruction steps.
// One rule holds for all three:
//
// - Due: an item is due at the game time when it was scheduled plus its delay (a
//   negative delay counts as none); a step takes it once game time has reached that
//   point, within a microsecond. Game time stands still at time scale 0, and so does
//   everything here.
// - Order: a step takes what is due when it begins, the earliest due first and items
//   due at the same time in the order they were scheduled (sequences: started). What a
//   step schedules comes due in that step of a later frame at the earliest.
// - Hiding an object stops the sequences of its components and keeps its delayed calls
//   and its pending destruction. Destroying a component or an object drops its delayed
//   calls and stops its sequences. Leaving the scene drops everything.
class Timeline {
public:
    explicit Timeline(const GameClock& clock);
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    ~Timeline();

    // Calls `operation` (taking no arguments) on `target` after `seconds`.
    void scheduleCall(Component& target, const OperationInfo& operation, float seconds);
    // Destroys `object` at the destruction step once `seconds` have passed.
    void scheduleDestruction(GameObject& object, float seconds);
    // Takes over `sequence` for `owner` and runs it at once up to its first wait.
    void startSequence(Component& owner, Sequence sequence);

    // Runs the due delayed calls whose target still lives.
    void runDueCalls();
    // Resumes the due sequences, each up to its next wait or its end.
    void resumeDueSequences();
    // The objects whose destruction is due, taken off the timeline.
    [[nodiscard]] std::vector<GameObject*> takeDueDestructions();

    // The object stopped being shown.
    void objectHidden(const GameObject& object);
    // The component was destroyed.
    void componentDestroyed(const Component& component);
    // The object was destroyed.
    void objectDestroyed(const GameObject& object);
    // The scene ends.
    void clear();

    [[nodiscard]] std::size_t pendingCalls() const { return calls_.size(); }
    [[nodiscard]] std::size_t runningSequences() const;

private:
    struct DelayedCall {
        double due;
        Component* target;
        const OperationInfo* operation;
    };
    struct RunningSequence {
        double due;
        Component* owner;
        Sequence::Handle handle;
        bool cancelled = false;
    };
    struct PendingDestruction {
        double due;
        GameObject* object;
    };

    [[nodiscard]] double dueAfter(float seconds) const;
    [[nodiscard]] bool isDue(double due) const;
    // The positions of the due items among `items`, in the order they are to run.
    template <class Item> [[nodiscard]] std::vector<std::size_t> dueInOrder(const std::vector<Item>& items) const;
    // Removes the due items from `items` and returns them in the order they are to run.
    template <class Item> [[nodiscard]] std::vector<Item> takeDue(std::vector<Item>& items) const;

    void resume(std::size_t index);
    template <class Stops> void stopSequences(Stops stops);
    // Frees the coroutines of stopped and finished sequences, unless one is running.
    void sweepSequences();

    const GameClock& clock_;
    std::vector<DelayedCall> calls_;
    std::vector<RunningSequence> sequences_;
    std::vector<PendingDestruction> destructions_;
    int resuming_ = 0; // sequences being resumed right now
};

} // namespace wm
