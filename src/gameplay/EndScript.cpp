/*
 * Turns the enemy's entry into this volume into a rival-first loss, then hides the volume itself,
 * even when no Handler is set.
 */
#include "gameplay/EndScript.h"

#include "gameplay/Mission.h"
#include "gameplay/MissionTags.h"
#include "platform/core/Registry.h"
#include "platform/world/Collider.h"

namespace wm {

void EndScript::onTriggerEnter(Collider& other) {
    if (!tagged(other.gameObject().tag, tags::Enemy)) return;
    if (Handler) Handler->LoseLevel(LossReason::RivalFirst);
    hide(&gameObject());
}

void EndScript::reflect(Reflect<EndScript>& r) { WM_FIELD(r, Handler); }

} // namespace wm
