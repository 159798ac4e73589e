#include "gameplay/RaceStanding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/Mission.h"
#include "gameplay/RivalRoute.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {

Vec2 ground(Vec3 v) { return {v.x, v.z}; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The legs a racer may have moved to since the last frame: the one it was on, the one
// before, and the next two.
constexpr std::size_t kLegsBack = 1;
constexpr std::size_t kLegsAhead = 2;

} // namespace

float RouteProgress::along(const std::vector<Vec3>& route, Vec3 racer) {
    if (route.size() < 2) return 0;
    std::size_t last = route.size() - 2;
    leg_ = std::min(leg_, last);
    Vec2 at = ground(racer);
    float best = -1, bestAlong = 0, before = 0;
    std::size_t bestLeg = leg_;
    for (std::size_t i = 0; i <= last && i <= leg_ + kLegsAhead; ++i) {
        Vec2 from = ground(route[i]), way = ground(route[i + 1]) - from;
        float length = way.length();
        if (i + kLegsBack >= leg_) {
            float t = length > 0 ? std::clamp(dot(at - from, way) / (length * length), 0.0f, 1.0f) : 0;
            float off = (from + way * t - at).length();
            if (best < 0 || off < best) {
                best = off;
                bestAlong = before + t * length;
                bestLeg = i;
            }
        }
        before += length;
    }
    leg_ = bestLeg;
    return bestAlong;
}

void RaceStanding::onEnable() {
    player_ = {};
    rival_ = {};
    hide(Panel);
}

void RaceStanding::update() {
    if (!racing()) {
        hide(Panel);
        return;
    }
    std::vector<Vec3> route = Rival->points();
    float gap = player_.along(route, Handler->horse()->position()) - rival_.along(route, Rival->gameObject().position());
    show(Panel);
    showText(PlaceText, gap >= 0 ? "1st" : "2nd");
    showText(GapText, "Rival " + std::to_string(static_cast<int>(std::lround(std::abs(gap)))) + " m " +
                          (gap >= 0 ? "behind" : "ahead"));
}

void RaceStanding::onDisable() { hide(Panel); }

bool RaceStanding::racing() const {
    return Handler && Handler->playing() && Handler->horse() && Rival && isShown(&Rival->gameObject()) &&
           Rival->setOff();
}

void RaceStanding::reflect(Reflect<RaceStanding>& r) {
    WM_FIELD(r, Handler);
    WM_FIELD(r, Rival);
    WM_FIELD(r, Panel);
    WM_FIELD(r, PlaceText);
    WM_FIELD(r, GapText);
}

} // namespace wm
