#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// A part of the screen drawn as one, faded or put out of sight as a whole while its
// objects stay shown and their components run (a HUD that goes on counting behind a cut
// scene): every widget below is drawn at `alpha` times its own colours, and out of sight
// (alpha 0, or while any of `hiddenWhile` is shown) it is not drawn and takes no pointer,
// no click and no keyboard focus.
class UiGroup : public Component {
public:
    WM_COMPONENT(UiGroup);

    float alpha = 1;                      // 0 (out of sight) to 1
    std::vector<GameObject*> hiddenWhile; // screens it gives way to (cut scenes)

    static void reflect(Reflect<UiGroup>& r);
};

// The product of the alphas of the enabled groups on the object and above it (1 when
// there are none, 0 when one of them is out of sight).
[[nodiscard]] float groupAlphaOf(const GameObject& object);

} // namespace wm
