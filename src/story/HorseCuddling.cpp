#include "story/HorseCuddling.h"

#include "gameplay/GameplayHandlerScript.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/world/Animator.h"
#include "story/PlayerScript.h"
#include "story/SpawnEffect.h"

namespace wm {

namespace {
constexpr float kFillPerSecond = 0.25f; // a full bar takes 4 s of cuddling
constexpr float kFillAfterwards = 0.9f; // what the bar shows once the horse is happy
} // namespace

void HorseCuddling::start() { setFill(StaminaImage, 0); }

void HorseCuddling::onPointerHold(const PointerEvent& /*event*/) {
    if (!Handler || Handler->isGameComplete) return;
    setFill(StaminaImage, (StaminaImage ? StaminaImage->fillAmount() : 0) + clock().deltaTime() * kFillPerSecond);
    if (Handler2) hide(Handler2->HandIMG);
    if (auto* animator = gameObject().getComponent<Animator>()) animator->play("Idle 02");
    Random& random = *services().random;
    Vec3 offset{random.range(-1.1f, 1.2f), random.range(1.8f, 2.25f), random.range(-0.3f, 1.0f)};
    spawnEffect(scene(), heart, gameObject().position() + offset);
    if (!StaminaImage || StaminaImage->fillAmount() != 1) return;
    Handler->Comp();
    setEnabled(false);
    StaminaImage->setFillAmount(kFillAfterwards);
}

void HorseCuddling::reflect(Reflect<HorseCuddling>& r) {
    WM_FIELD(r, StaminaImage);
    WM_FIELD(r, Handler);
    WM_FIELD(r, Handler2);
    WM_FIELD(r, heart);
}

} // namespace wm
