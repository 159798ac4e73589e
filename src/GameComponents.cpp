#include "GameComponents.h"

#include "platform/EngineComponents.h"
#include "platform/core/Registry.h"

namespace wm {

void registerGameComponents(ComponentRegistry& registry) {
    registerEngineComponents(registry);
}

} // namespace wm
