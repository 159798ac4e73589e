#include "gameplay/DisabledParticals.h"

#include "platform/core/GameObject.h"

namespace wm {

void DisabledParticals::onEnable() { invoke("DisabledPartical", 2.0f); }

void DisabledParticals::DisabledPartical() { hide(&gameObject()); }

void DisabledParticals::reflect(Reflect<DisabledParticals>& r) {
    r.operation("DisabledPartical", &DisabledParticals::DisabledPartical);
}

} // namespace wm
