#pragma once

#include "platform/engine/Engine.h"

namespace wm::bench {

// One timed frame of a benchmark, kept a function of its own that is never inlined, so
// that the work of the timed frames alone can be counted in instructions, repeatably,
// with valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*timedFrame*'
// (the instructions collected over the calls of Engine::step made inside it).
[[gnu::noinline]] inline void timedFrame(Engine& engine, float seconds) { engine.step(seconds); }

// Frames run before the timing starts, so that what happens once (starts, the first
// lookups) stays out of the figures.
inline void warmUp(Engine& engine, float seconds, int frames = 2) {
    for (int i = 0; i < frames; ++i) engine.step(seconds);
}

} // namespace wm::bench
