/*
 * Switches objects on or off through their active flag: the forms without an argument act on the
 * component's own object, the others hand theirs to show and hide.
 */
#include "platform/ui/Visibility.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

void Visibility::Show() { gameObject().setActive(true); }

void Visibility::Hide() { gameObject().setActive(false); }

void Visibility::Show(GameObject* object) { show(object); }

void Visibility::Hide(GameObject* object) { hide(object); }

void Visibility::reflect(Reflect<Visibility>& r) {
    WM_OPERATION(r, Show, void());
    WM_OPERATION(r, Hide, void());
    WM_OPERATION(r, Show, void(GameObject*));
    WM_OPERATION(r, Hide, void(GameObject*));
}

} // namespace wm
