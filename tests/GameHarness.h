#pragma once

#include "GameComponents.h"
#include "platform/EngineHarness.h"

namespace wm::test {

// The engine harness running the game's component classes, for the tests of the game
// folders.
struct GameHarness : EngineHarness {
    GameHarness() : EngineHarness(registerGameComponents) {}
};

} // namespace wm::test
