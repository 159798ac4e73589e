/*
 * Each held frame runs the shared care step on the bar, then spawns a heart; once that step
 * reports the horse happy, the mission is completed and this component switches itself off.
 */
#include "story/HorseCuddling.h"

#include "gameplay/Mission.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "story/CareFrame.h"
#include "story/PlayerScript.h"
#include "story/SpawnEffect.h"

namespace wm {

namespace {
constexpr float kFillAfterwards = 0.9f; // what the bar shows once the horse is happy
} // namespace

void HorseCuddling::start() { setFill(StaminaImage, 0); }

void HorseCuddling::onPointerHold(const PointerEvent& /*event*/) {
    if (!Handler || Handler->goalDone()) return;
    bool happy = careFrame(*this, StaminaImage, Handler2 ? Handler2->HandIMG : nullptr);
    Random& random = *services().random;
    // The offset is added without the horse's rotation, so it runs along the world's axes: the
    // hearts appear 1.8 to 2.25 units above its position.
    Vec3 offset{random.range(-1.1f, 1.2f), random.range(1.8f, 2.25f), random.range(-0.3f, 1.0f)};
    spawnEffect(scene(), heart, gameObject().position() + offset);
    if (!happy) return;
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
