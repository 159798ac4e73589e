/*
 * Steers the rival along its route and measures its lead over the player's horse. Each update
 * reads the route's points, projects both racers onto them, moves on past points already within
 * reach, then gives the agent a pace and a destination. The pace depends on the lead, so the
 * measuring has to come first. Distances are taken on the ground plane, so height differences
 * don't count.
 */
#include "gameplay/RivalRoute.h"

#include <algorithm>

#include "gameplay/Mission.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/world/NavAgent.h"

namespace wm {

namespace {

Vec2 ground(Vec3 v) { return {v.x, v.z}; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The stretch of route a racer may have come to since it was last measured: a little
// back, and well ahead (a bend cut short).
constexpr float kStretchBack = 30;
constexpr float kStretchAhead = 120;

} // namespace

float RouteProgress::along(const std::vector<Vec3>& route, Vec3 racer) {
    Vec2 at = ground(racer);
    float best = -1, bestAlong = along_, before = 0;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        Vec2 from = ground(route[i]), way = ground(route[i + 1]) - from;
        float length = way.length();
        // A leg counts if any part of it overlaps the stretch: with 100 last measured, legs
        // touching 70 to 220 are searched, each over its whole length. If none does, the last
        // measure stands.
        if (before + length >= along_ - kStretchBack && before <= along_ + kStretchAhead) {
            // The share of the leg at the racer's nearest point, held to its ends; a leg between
            // two coinciding points has no direction and takes 0, which avoids dividing by zero.
            float t = length > 0 ? std::clamp(dot(at - from, way) / (length * length), 0.0f, 1.0f) : 0;
            float off = (from + way * t - at).length();
            if (best < 0 || off < best) {
                best = off;
                bestAlong = before + t * length;
            }
        }
        before += length;
    }
    along_ = bestAlong;
    return along_;
}

void RivalRoute::awake() { agent_ = gameObject().getComponent<NavAgent>(); }

void RivalRoute::onEnable() {
    leg_ = 0;
    lead_ = 0;
    own_ = {};
    player_ = {};
    // Aims the agent at where it stands, so it doesn't ride on toward an earlier destination
    // before the first update.
    if (agent_) agent_->setDestination(gameObject().position());
}

void RivalRoute::update() {
    if (!agent_) return;
    std::vector<Vec3> route = points();
    // Comes before the return below, so the lead stays current after the rival has passed its last
    // point.
    measureLead(route);
    while (leg_ < route.size() && (ground(gameObject().position()) - ground(route[leg_])).length() < reach) ++leg_;
    if (leg_ >= route.size()) return;
    agent_->speed = legPace();
    agent_->setDestination(route[leg_]);
}

std::vector<Vec3> RivalRoute::points() const {
    std::vector<Vec3> out;
    if (Route)
        for (const GameObject* point : Route->children()) out.push_back(point->position());
    return out;
}

void RivalRoute::measureLead(const std::vector<Vec3>& route) {
    GameObject* horse = Handler ? Handler->horse() : nullptr;
    if (!horse) return;
    lead_ = own_.along(route, gameObject().position()) - player_.along(route, horse->position());
}

float RivalRoute::legPace() const {
    // leg_ is the index of the point ahead, so with tiresAt 3 the tired pace starts once point 2,
    // counted from 0, is reached.
    if (tiresAt > 0 && leg_ >= static_cast<std::size_t>(tiresAt)) return tiredPace;
    return lead_ < pressedWithin ? pressedPace : pace;
}

void RivalRoute::reflect(Reflect<RivalRoute>& r) {
    WM_FIELD(r, Handler);
    WM_FIELD(r, Route);
    WM_FIELD(r, pace);
    WM_FIELD(r, pressedPace);
    WM_FIELD(r, tiredPace);
    WM_FIELD(r, tiresAt);
    WM_FIELD(r, pressedWithin);
    WM_FIELD(r, reach);
}

} // namespace wm
