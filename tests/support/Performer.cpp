/*
 * Passes argument-free operations on to an animator or a sound and skips those whose target is
 * unset, so a scene may wire just one.
 */
#include "Performer.h"

#include "platform/core/Registry.h"

namespace wm::lab {

void Performer::Dance() {
    if (!animator) return;
    animator->play("Dance");
    animator->setBool("Happy", true);
}

void Performer::Sing() {
    if (sound) sound->play();
}

void Performer::Hush() {
    if (sound) sound->stop();
}

void Performer::reflect(Reflect<Performer>& r) {
    WM_FIELD(r, animator);
    WM_FIELD(r, sound);
    WM_OPERATION(r, Dance);
    WM_OPERATION(r, Sing);
    WM_OPERATION(r, Hush);
}

} // namespace wm::lab
