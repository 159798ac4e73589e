#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

class NavAgent;

// The rider a race is run against: it rides its route, the children of `Route` in order,
// one leg after another through the NavAgent on its object, at the speed of each leg
// (`speeds[i]` on the way to point i; a shorter list keeps its last speed). It sets off
// `startDelay` seconds after it is shown, and stands once it has passed the last point.
class RivalRoute : public Component {
public:
    WM_COMPONENT(RivalRoute);

    GameObject* Route = nullptr;
    std::vector<float> speeds;
    float startDelay = 0; // seconds from being shown to setting off
    float reach = 2;      // units from a point at which it turns for the next one

    // Finds its agent.
    void awake() override;
    // Back at the first leg, waiting to set off.
    void onEnable() override;
    // Waits, then rides on toward the point of its leg, and on to the next once it is near.
    void update() override;

    // The route's points, in order.
    [[nodiscard]] std::vector<Vec3> points() const;
    // True from the moment it sets off.
    [[nodiscard]] bool setOff() const { return waited_ >= startDelay; }
    // True once it has passed the last point.
    [[nodiscard]] bool arrived() const;

    static void reflect(Reflect<RivalRoute>& r);

private:
    [[nodiscard]] float legSpeed() const;

    NavAgent* agent_ = nullptr;
    std::size_t leg_ = 0;
    float waited_ = 0;
};

} // namespace wm
