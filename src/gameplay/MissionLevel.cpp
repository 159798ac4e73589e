/*
 * Hands the level's four fields to the registry by name; the component has no behaviour of its
 * own.
 */
#include "gameplay/MissionLevel.h"

#include "platform/core/Registry.h"

namespace wm {

void MissionLevel::reflect(Reflect<MissionLevel>& r) {
    WM_FIELD(r, Objective);
    WM_FIELD(r, RiderPos);
    WM_FIELD(r, HorsePos);
    WM_FIELD(r, MountPos);
}

} // namespace wm
