/*
 * Gives a registry the lab's component classes, two tags and one declared number, so that lab
 * scenes and playtest scripts can refer to them by name.
 */
#include "LabComponents.h"

#include "Dragger.h"
#include <array>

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
    // Static storage keeps the array alive after this function returns, whatever the registry
    // holds on to.
    static constexpr std::array kLabTags{TagInfo{"Player", "the character of a lab scene"},
                                         TagInfo{"Finish", "the end of the field's course"}};
    registry.addTags(kLabTags);
    registry.addCount("stalls", 3); // the lab's declared number, for scripts that name it ({stalls})
}

} // namespace wm::lab
