#include "platform/core/Sequence.h"

#include <cstdio>
#include <exception>

namespace wm {

void Sequence::promise_type::unhandled_exception() {
    // Components do not throw; an escaping exception is a programming error.
    std::fputs("wildmane: exception escaped a timed sequence\n", stderr);
    std::terminate();
}

void Wait::await_suspend(Sequence::Handle h) const noexcept { h.promise().waitSeconds = seconds; }

} // namespace wm
