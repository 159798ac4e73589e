/*
 * Schedules the object's own removal through the scene on waking.
 */
#include "gameplay/DestroyScript.h"

#include "platform/core/Scene.h"

namespace wm {

void DestroyScript::awake() { scene().destroy(gameObject(), 1.0f); }

} // namespace wm
