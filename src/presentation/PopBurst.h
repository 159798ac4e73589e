#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

// A burst of sparks on a copied effect: the object's children fly out from its centre,
// rise and shrink to nothing over `lifetime` seconds of game time. A DestroyScript
// beside it removes the spent effect.
class PopBurst : public Component {
public:
    WM_COMPONENT(PopBurst);

    float lifetime = 0.6f; // seconds until the sparks are gone
    float spread = 5.0f;   // how many times its start distance from the centre a spark flies
    float rise = 1.5f;     // metres per second upward

    // The sparks start from where they stand.
    void awake() override;
    // Moves and shrinks the sparks.
    void update() override;

    static void reflect(Reflect<PopBurst>& r);

private:
    struct Spark {
        GameObject* object;
        Vec3 start;
        Vec3 scale;
    };
    std::vector<Spark> sparks_;
    float age_ = 0;
};

} // namespace wm
