/*
 * Fails the level through Handler when an "Enemy" collider enters, then hides its own volume, with
 * or without a Handler.
 */
#include "gameplay/EndScript.h"

#include "gameplay/GameplayHandlerScript.h"
#include "platform/core/Registry.h"
#include "platform/world/Collider.h"

namespace wm {

void EndScript::onTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Enemy") return;
    if (Handler) Handler->GameFail();
    hide(&gameObject());
}

void EndScript::reflect(Reflect<EndScript>& r) { WM_FIELD(r, Handler); }

} // namespace wm
