#include "story/HorseBathing.h"

#include "gameplay/LevelRules.h"
#include "gameplay/Mission.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/world/Camera.h"
#include "presentation/DragandDrop.h"
#include "progress/Keys.h"
#include "story/CareFrame.h"
#include "story/PlayerScript.h"
#include "story/SpawnEffect.h"

namespace wm {

namespace {
constexpr float kFillAfterwards = 0.9f; // what the bar shows once the horse is clean
} // namespace

void HorseBathing::onPointerHold(const PointerEvent& event) {
    if (!Handler || Handler->goalDone()) return;
    if (Brush) Brush->onPointerDrag(event);
    bool clean = careFrame(*this, StaminaImage, Handler2 ? Handler2->HandIMG2 : nullptr);
    spawnEffect(scene(), Bubbles, gameObject().position() + bubbleOffset());
    if (!clean) return;
    setEnabled(false);
    Handler->Comp();
    StaminaImage->setFillAmount(kFillAfterwards);
}

// Beside the horse, over its back: higher and as deep as the scene says where the level
// washes it so.
Vec3 HorseBathing::bubbleOffset() {
    Random& random = *services().random;
    int level = services().store->getInt(keys::CurrentLevel, keys::kDefaultCurrentLevel);
    if (levelRules(level).bubblesByScene) return {-0.5f, random.range(1.8f, 2.0f), random.range(x, y)};
    return {-0.5f, random.range(1.2f, 1.5f), random.range(-0.4f, 0.3f)};
}

void HorseBathing::reflect(Reflect<HorseBathing>& r) {
    WM_FIELD(r, StaminaImage);
    WM_FIELD(r, Handler);
    WM_FIELD(r, Handler2);
    WM_FIELD(r, Bubbles);
    WM_FIELD(r, Cam);
    WM_FIELD(r, Brush);
    WM_FIELD(r, x);
    WM_FIELD(r, y);
}

} // namespace wm
