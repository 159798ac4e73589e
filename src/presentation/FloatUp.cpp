/*
 * Fades and lifts a label from its age alone: awake notes where it starts and how opaque it is,
 * and update recomputes both from those values.
 */
#include "presentation/FloatUp.h"

#include <algorithm>

#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace wm {

void FloatUp::awake() {
    if (auto* rect = gameObject().getComponent<UiRect>()) start_ = rect->position;
    if (auto* label = gameObject().getComponent<Label>()) alpha_ = label->color.a;
}

void FloatUp::update() {
    age_ += clock().realDeltaTime();
    float done = lifetime > 0 ? std::min(1.0f, age_ / lifetime) : 1.0f;
    if (auto* rect = gameObject().getComponent<UiRect>())
        rect->position = start_ - Vec2{0, rise * std::min(age_, lifetime)};
    // The fade starts slowly: halfway through the lifetime the label still has 1 - 0.25 = 0.75 of
    // its starting opacity.
    if (auto* label = gameObject().getComponent<Label>()) label->color.a = alpha_ * (1 - done * done);
}

void FloatUp::reflect(Reflect<FloatUp>& r) {
    WM_FIELD(r, lifetime);
    WM_FIELD(r, rise);
}

} // namespace wm
