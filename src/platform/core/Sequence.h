#pragma once

#include <utility>

// The C++20 coroutine names; a standard library that still keeps them under
// std::experimental (the browser build's) lends them from there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace wm::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace wm::coro
#else
#include <experimental/coroutine>
namespace wm::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace wm::coro
#endif

namespace wm {

// A timed sequence: a coroutine whose steps wait on game time.
//
//     Sequence CountDown() {
//         label->text = "3";
//         co_await Wait(1.5f);
//         ...
//     }
//
// A component starts one with `startSequence(CountDown())`; it runs at once up to its
// first wait, then resumes at the frame's sequence step once the wait is over. It stops
// when the owner's object stops being shown and when the scene ends (the scene's
// Timeline runs it).
class Sequence {
public:
    struct promise_type {
        float waitSeconds = 0; // of the wait it is suspended in

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    // Hands the coroutine over to the scheduler that will own it.
    [[nodiscard]] Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable: suspends the sequence for `seconds` of game time (the timeline that runs
// it decides when that is over).
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace wm
