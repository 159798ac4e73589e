#include "app/WildmaneGame.h"

#include <algorithm>

#include "GameComponents.h"
#include "GameScenes.h"
#include "platform/core/Store.h"
#include "progress/Keys.h"

namespace wm {

DesktopGame wildmaneGame(const CommandLine& commandLine) {
    DesktopGame game{registryOf(registerGameComponents),
                     commandLine.scene,
                     commandLine.startsInGameplay() ? kGameplayScene.buildIndex : kLoadingScene.buildIndex,
                     {},
                     {},
                     {}};
    // --level tries that level: the gameplay scene plays the stored current level, and
    // the levels up to it are unlocked, so that NEXT after it moves on to the next one.
    game.prepareStore = [level = commandLine.level](Store& store) {
        if (!level) return;
        store.setInt(keys::CurrentLevel, *level);
        int unlocked = store.getInt(keys::TotalLevels, keys::kDefaultTotalLevels);
        store.setInt(keys::TotalLevels, std::max(unlocked, *level));
    };
    // --quality is for this run only; the saved setting stays as it is.
    game.startQuality = [quality = commandLine.quality](const Store& store) {
        return quality ? *quality : store.getInt(keys::Quality, keys::kDefaultQuality);
    };
    // Sound switched off in the main menu stays off from the first sound of the next launch.
    game.startMuted = [](const Store& store) { return store.getInt(keys::Sound, keys::kDefaultSound) != 0; };
    return game;
}

} // namespace wm
