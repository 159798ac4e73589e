#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Registry.h"

namespace wm {

class Store;

// What a game hands the desktop app: its component classes, the scene it starts with,
// and what it does with the saved progress before that scene loads.
struct DesktopGame {
    ComponentRegistry registry;
    // The first scene by the name the player gave (one that cannot be loaded is then a
    // bad argument), or else by build index.
    std::optional<std::string> firstSceneName;
    int firstBuildIndex = 0;
    // Called once the saved progress is open, before the first scene loads.
    std::function<void(Store&)> prepareStore;
    // The graphics quality level to start with, from the prepared progress.
    std::function<int(const Store&)> startQuality;
    // Whether the game starts silent, from the prepared progress.
    std::function<bool(const Store&)> startMuted;
};

} // namespace wm
