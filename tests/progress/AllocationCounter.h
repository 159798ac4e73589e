#pragma once

namespace wm::test {

// How many times operator new has run in this test program so far (the program
// replaces the global operator new to count; see AllocationCounter.cpp).
long allocationCount() noexcept;

} // namespace wm::test
