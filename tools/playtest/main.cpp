#include "GameComponents.h"
#include "PlaytestRunner.h"
#include "platform/core/Registry.h"

int main(int argc, char** argv) {
    wm::registerGameComponents(wm::ComponentRegistry::global());
    return wm::playtestMain(argc, argv, wm::ComponentRegistry::global());
}
