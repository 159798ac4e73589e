#include "gameplay/AgainActiveScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

namespace wm {

void AgainActiveScript::onEnable() {
    int seconds = services().random->range(15, 20); // 15 to 19
    invoke("Active", static_cast<float>(seconds));
}

// Disabling itself keeps the reveal from being scheduled again.
void AgainActiveScript::Active() {
    show(childOf(&gameObject(), 0));
    setEnabled(false);
}

void AgainActiveScript::reflect(Reflect<AgainActiveScript>& r) { WM_OPERATION(r, Active); }

} // namespace wm
