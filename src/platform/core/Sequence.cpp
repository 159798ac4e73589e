#include "platform/core/Sequence.h"

#include <cstdio>
#include <exception>

#include "platform/core/GameClock.h"

namespace wm {

void Sequence::promise_type::unhandled_exception() {
    // Components do not throw; an escaping exception is a programming error.
    std::fputs("wildmane: exception escaped a timed sequence\n", stderr);
    std::terminate();
}

void Wait::await_suspend(Sequence::Handle h) const noexcept {
    auto& promise = h.promise();
    promise.wakeAt = (promise.clock ? promise.clock->gameTime() : 0.0) + seconds;
}

} // namespace wm
