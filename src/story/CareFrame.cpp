/*
 * Advances the care bar by one frame's share and reports whether it is full.
 */
#include "story/CareFrame.h"

#include "gameplay/SceneRefs.h"
#include "platform/core/Component.h"
#include "platform/core/GameClock.h"
#include "platform/world/Animator.h"

namespace wm {

namespace {
constexpr float kFillPerSecond = 0.25f; // a full bar takes 4 s of care
} // namespace

bool careFrame(const Component& care, Image* bar, GameObject* hint) {
    setFill(bar, (bar ? bar->fillAmount() : 0) + care.clock().deltaTime() * kFillPerSecond);
    hide(hint);
    if (auto* animator = care.gameObject().getComponent<Animator>()) animator->play("Idle 02");
    // Read back after the fill, so the completing frame itself reports true; without a bar it is
    // never true.
    return bar && bar->fillAmount() == 1;
}

} // namespace wm
