#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// What a mission level brings to its set-up, on its level object: the objective, where the
// rider starts (the horse, in the tutorial played with the horse alone), where the horse
// starts in a riding level, and where the two stand when the rider mounts on foot. The
// mission controller fills its per-level lists (Objectives, RiderPos, PlayerPos) from the
// levels' when the scene starts; the markers are the level's own objects.
class MissionLevel : public Component {
public:
    WM_COMPONENT(MissionLevel);

    std::string Objective;
    GameObject* RiderPos = nullptr;
    GameObject* HorsePos = nullptr;    // a riding level's: the controller's PlayerPos entry its rules name
    std::vector<GameObject*> MountPos; // the horse's place, then the rider's in the saddle

    static void reflect(Reflect<MissionLevel>& r);
};

} // namespace wm
