/*
 * Offers the component's show and hide calls as operations, so that bindings in a scene can name
 * them.
 */
#include "platform/ui/ShowHide.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

void ShowHide::Show(GameObject* object) { show(object); }

void ShowHide::Hide(GameObject* object) { hide(object); }

void ShowHide::reflect(Reflect<ShowHide>& r) {
    WM_OPERATION(r, Show);
    WM_OPERATION(r, Hide);
}

} // namespace wm
