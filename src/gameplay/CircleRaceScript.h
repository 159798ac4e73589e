#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace wm {

template <class C> class Reflect;

// A race start volume: an animal or the enemy entering it reveals the course, and the
// end point 8 s later, when the volume goes away.
class CircleRaceScript : public Component {
public:
    WM_COMPONENT(CircleRaceScript);

    GameObject* Checkpoints = nullptr; // the course markers
    GameObject* endpoint = nullptr;

    // "Animal" and "Enemy" start the race.
    void onTriggerEnter(Collider& other) override;

    Sequence Endpointactive();

    static void reflect(Reflect<CircleRaceScript>& r);

private:
    void startRace();
};

} // namespace wm
