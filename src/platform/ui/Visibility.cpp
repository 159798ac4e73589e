#include "platform/ui/Visibility.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

void Visibility::Show() { gameObject().setActive(true); }

void Visibility::Hide() { gameObject().setActive(false); }

void Visibility::reflect(Reflect<Visibility>& r) {
    WM_OPERATION(r, Show);
    WM_OPERATION(r, Hide);
}

} // namespace wm
