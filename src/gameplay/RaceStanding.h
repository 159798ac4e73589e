#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

class Label;
class Mission;
class RivalRoute;

// How far along a route a racer has come: the metres from its first point to where the
// racer stands nearest to it. It follows the racer leg by leg, so a route that passes
// close to itself (a loop back to the start) is measured where the racer is on it.
class RouteProgress {
public:
    [[nodiscard]] float along(const std::vector<Vec3>& route, Vec3 racer);

private:
    std::size_t leg_ = 0; // the leg the racer was last on
};

// The race's line on the HUD: the player's place against the rival and the gap between
// them along the rival's route ("1st", "Rival 12 m behind"), from the moment the rival
// sets off while the level runs. It sits on the race's course.
class RaceStanding : public Component {
public:
    WM_COMPONENT(RaceStanding);

    Mission* Handler = nullptr; // the player's horse, and whether the level runs
    RivalRoute* Rival = nullptr;
    GameObject* Panel = nullptr; // shown while the race is on
    Label* PlaceText = nullptr;
    Label* GapText = nullptr;

    // Starts both racers at the start of the route.
    void onEnable() override;
    // Measures both racers and shows where the player stands.
    void update() override;
    // The line leaves the HUD.
    void onDisable() override;

    static void reflect(Reflect<RaceStanding>& r);

private:
    [[nodiscard]] bool racing() const;

    RouteProgress player_;
    RouteProgress rival_;
};

} // namespace wm
