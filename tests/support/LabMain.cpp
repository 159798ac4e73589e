#include "GameComponents.h"
#include "LabComponents.h"
#include "PlaytestRunner.h"
#include "platform/core/Registry.h"

// The playtest runner with the engine test components: it plays tests/playtests/engine.
int main(int argc, char** argv) {
    wm::ComponentRegistry& registry = wm::ComponentRegistry::global();
    wm::registerGameComponents(registry);
    wm::lab::registerLabComponents(registry);
    return wm::playtestMain(argc, argv, registry);
}
