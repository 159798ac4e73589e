#include "LabComponents.h"
#include "PlaytestRunner.h"
#include "platform/EngineComponents.h"
#include "platform/core/Registry.h"

// The playtest runner with the engine test components: it plays tests/playtests/engine.
int main(int argc, char** argv) {
    return wm::playtestMain(argc, argv, [](wm::ComponentRegistry& registry) {
        wm::registerEngineComponents(registry);
        wm::lab::registerLabComponents(registry);
    });
}
