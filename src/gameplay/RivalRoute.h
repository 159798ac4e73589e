#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

class Mission;
class NavAgent;

// How far along a route a racer has come: the metres from its first point to the point
// of the route nearest to the racer, among the stretch of route around where it was
// last measured, so a route that passes close to itself further on or back is measured
// where the racer is on it, and a racer who cuts a bend comes on along it.
class RouteProgress {
public:
    [[nodiscard]] float along(const std::vector<Vec3>& route, Vec3 racer);

private:
    float along_ = 0; // as last measured
};

// The rider a race is run against. It rides its route, the children of `Route` in order,
// one leg after another through the NavAgent on its object, from the moment it is
// shown. It keeps its own `pace` while the player trails it by more
// than `pressedWithin` metres, and rides at `pressedPace` while the player is closer or
// ahead, so it holds a lead it has; from the route's point `tiresAt` on it is tired and
// rides at `tiredPace` whatever the player does. It stands once past the last point.
class RivalRoute : public Component {
public:
    WM_COMPONENT(RivalRoute);

    Mission* Handler = nullptr; // the player's horse it races
    GameObject* Route = nullptr;
    float pace = 10;          // units per second while the player trails
    float pressedPace = 10;   // while the player presses it
    float tiredPace = 10;     // from `tiresAt` on
    int tiresAt = 0;          // the route point from which it is tired; 0: never
    float pressedWithin = 20; // metres behind it from which the player presses it
    float reach = 2;          // units from a point at which it turns for the next one

    // Finds its agent.
    void awake() override;
    // Back at the first leg.
    void onEnable() override;
    // Rides on toward the point of its leg, at the pace the player's place gives, and on
    // to the next point once it is near.
    void update() override;

    // The route's points, in order.
    [[nodiscard]] std::vector<Vec3> points() const;
    // Metres it leads the player by along the route (below 0: the player leads), as last measured.
    [[nodiscard]] float lead() const { return lead_; }

    static void reflect(Reflect<RivalRoute>& r);

private:
    void measureLead(const std::vector<Vec3>& route);
    [[nodiscard]] float legPace() const;

    NavAgent* agent_ = nullptr;
    std::size_t leg_ = 0;
    float lead_ = 0;
    RouteProgress own_;
    RouteProgress player_;
};

} // namespace wm
