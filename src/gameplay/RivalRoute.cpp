#include "gameplay/RivalRoute.h"

#include <algorithm>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/world/NavAgent.h"

namespace wm {

namespace {
float overGround(Vec3 a, Vec3 b) { return Vec2{a.x - b.x, a.z - b.z}.length(); }
} // namespace

void RivalRoute::awake() { agent_ = gameObject().getComponent<NavAgent>(); }

void RivalRoute::onEnable() {
    leg_ = 0;
    waited_ = 0;
    if (agent_) agent_->setDestination(gameObject().position());
}

void RivalRoute::update() {
    if (!agent_) return;
    if (!setOff()) {
        waited_ += clock().deltaTime();
        if (!setOff()) return;
    }
    std::vector<Vec3> route = points();
    while (leg_ < route.size() && overGround(gameObject().position(), route[leg_]) < reach) ++leg_;
    if (leg_ >= route.size()) return;
    agent_->speed = legSpeed();
    agent_->setDestination(route[leg_]);
}

std::vector<Vec3> RivalRoute::points() const {
    std::vector<Vec3> out;
    if (Route)
        for (const GameObject* point : Route->children()) out.push_back(point->position());
    return out;
}

bool RivalRoute::arrived() const { return Route && leg_ >= Route->children().size(); }

float RivalRoute::legSpeed() const {
    if (speeds.empty()) return agent_->speed;
    return speeds[std::min(leg_, speeds.size() - 1)];
}

void RivalRoute::reflect(Reflect<RivalRoute>& r) {
    WM_FIELD(r, Route);
    WM_FIELD(r, speeds);
    WM_FIELD(r, startDelay);
    WM_FIELD(r, reach);
}

} // namespace wm
