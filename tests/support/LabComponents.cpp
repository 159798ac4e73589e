#include "LabComponents.h"

#include "Dragger.h"
#include "HookJournal.h"
#include "LabController.h"
#include "Painter.h"
#include "Performer.h"
#include "ServiceCaller.h"
#include "Spawner.h"
#include "platform/core/Registry.h"

namespace wm::lab {

void registerLabComponents(ComponentRegistry& registry) {
    registry.add<HookJournal>();
    registry.add<LabController>();
    registry.add<Spawner>();
    registry.add<ServiceCaller>();
    registry.add<Performer>();
    registry.add<Painter>();
    registry.add<Dragger>();
}

} // namespace wm::lab
