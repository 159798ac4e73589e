/*
 * Starts a scene load from a text field, taken as a build index when it is short and all digits,
 * else as a name.
 */
#include "platform/ui/SceneLink.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"

namespace wm {

void SceneLink::Open() {
    if (scene.empty()) {
        log("SceneLink: no scene to open");
        return;
    }
    bool digits = std::all_of(scene.begin(), scene.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    // At most nine digits, 999999999, fit a 32-bit int, so stoi cannot overflow; a longer run goes
    // as a name.
    if (digits && scene.size() <= 9) {
        Component::scene().host().loadScene(std::stoi(scene));
    } else {
        Component::scene().host().loadScene(scene);
    }
}

void SceneLink::reflect(Reflect<SceneLink>& r) {
    WM_FIELD(r, scene);
    WM_OPERATION(r, Open);
}

} // namespace wm
