#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Label;
class Mission;
class RivalRoute;

// The race's line on the HUD: the player's place against the rival and the gap between
// them along the rival's route ("2nd", "Rival 12 m ahead"), while the rival rides and the
// level runs. It sits on the race's course.
class RaceStanding : public Component {
public:
    WM_COMPONENT(RaceStanding);

    Mission* Handler = nullptr; // whether the level runs
    RivalRoute* Rival = nullptr;
    GameObject* Panel = nullptr; // shown while the race is on
    Label* PlaceText = nullptr;
    Label* GapText = nullptr;

    // Shows where the player stands, while the race is on.
    void update() override;
    // The line leaves the HUD.
    void onDisable() override;

    static void reflect(Reflect<RaceStanding>& r);

private:
    [[nodiscard]] bool racing() const;
};

} // namespace wm
