#pragma once

#include <cstdint>

#include "platform/core/Services.h"

namespace wm {

// A local clock that tests and the playtest runner set and move by hand.
class ScriptedClock final : public LocalClock {
public:
    explicit ScriptedClock(std::uint64_t ticks = 0) : ticks_(ticks) {}
    [[nodiscard]] std::uint64_t nowTicks() const override { return ticks_; }
    void set(std::uint64_t ticks) { ticks_ = ticks; }
    void advanceSeconds(double seconds) { ticks_ += static_cast<std::uint64_t>(seconds * 1e7 + 0.5); }

private:
    std::uint64_t ticks_;
};

} // namespace wm
