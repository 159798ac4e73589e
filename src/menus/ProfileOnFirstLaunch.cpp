/*
 * Shows a dialog from start() unless either of two stored flags is 1, and sets the second flag
 * before showing it, so a later start returns early.
 */
#include "menus/ProfileOnFirstLaunch.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"

namespace wm {

void ProfileOnFirstLaunch::start() {
    Store& store = *services().store;
    if (store.getInt(keys::Tutorial, keys::kDefaultTutorial) == 1 ||
        store.getInt(keys::ProfileAsked, keys::kDefaultProfileAsked) == 1)
        return;
    store.setInt(keys::ProfileAsked, 1);
    show(Dialog);
}

void ProfileOnFirstLaunch::reflect(Reflect<ProfileOnFirstLaunch>& r) { WM_FIELD(r, Dialog); }

} // namespace wm
