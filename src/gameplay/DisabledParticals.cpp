/*
 * Schedules DisabledPartical() by name on enabling, so the string must match the operation
 * registered in reflect().
 */
#include "gameplay/DisabledParticals.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

void DisabledParticals::onEnable() { invoke("DisabledPartical", 2.0f); }

void DisabledParticals::DisabledPartical() { hide(&gameObject()); }

void DisabledParticals::reflect(Reflect<DisabledParticals>& r) { WM_OPERATION(r, DisabledPartical); }

} // namespace wm
