#include "gameplay/CircleRaceScript.h"

#include <string>

#include "gameplay/MissionTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/world/Collider.h"

namespace wm {

void CircleRaceScript::onTriggerEnter(Collider& other) {
    const std::string& tag = other.gameObject().tag;
    if (tagged(tag, tags::Animal) || tagged(tag, tags::Enemy)) startRace();
}

void CircleRaceScript::startRace() {
    show(Checkpoints);
    startSequence(Endpointactive());
}

// The first race to end hides the volume, which also ends every later one.
Sequence CircleRaceScript::Endpointactive() {
    co_await Wait(8.0f);
    show(endpoint);
    hide(&gameObject());
}

void CircleRaceScript::reflect(Reflect<CircleRaceScript>& r) {
    WM_FIELD(r, Checkpoints);
    WM_FIELD(r, endpoint);
    WM_OPERATION(r, Endpointactive);
}

} // namespace wm
