/*
 * Works from the moving side: touching a RideFinish volume reports a rival-first loss to Handler,
 * and the volume touched, not this object, is hidden.
 */
#include "gameplay/EnemyEndingScript.h"

#include "gameplay/Mission.h"
#include "gameplay/MissionTags.h"
#include "platform/core/Registry.h"
#include "platform/world/Collider.h"

namespace wm {

void EnemyEndingScript::onTriggerEnter(Collider& other) {
    if (!tagged(other.gameObject().tag, tags::RideFinish)) return;
    if (Handler) Handler->LoseLevel(LossReason::RivalFirst);
    hide(&other.gameObject());
}

void EnemyEndingScript::reflect(Reflect<EnemyEndingScript>& r) { WM_FIELD(r, Handler); }

} // namespace wm
