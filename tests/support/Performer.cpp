#include "Performer.h"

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

} // namespace wm::lab
