/*
 * Derives the fill from the game clock at each update instead of adding up frame times.
 */
#include "menus/LoadingBar.h"

#include "platform/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/Registry.h"

namespace wm {

void LoadingBar::onEnable() {
    began_ = clock().gameTime();
    setFill(Bar, 0);
}

void LoadingBar::update() {
    float passed = static_cast<float>(clock().gameTime() - began_);
    // A length of zero or less counts as over and avoids the division; 3 s into 12 gives 0.25.
    setFill(Bar, seconds > 0 ? passed / seconds : 1.0f);
}

void LoadingBar::reflect(Reflect<LoadingBar>& r) {
    WM_FIELD(r, Bar);
    WM_FIELD(r, seconds);
}

} // namespace wm
