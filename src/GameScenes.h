#pragma once

#include <array>
#include <string_view>

namespace wm {

// A scene of the game: its name (assets/scenes/NAME.yaml) and its build index.
struct GameScene {
    std::string_view name;
    int buildIndex;
};

// The game's scenes, each named once, in build order: assets/scenes/build.yaml lists
// them the same way (tests/gameplay/GameScenesTest.cpp holds the two together). The
// launch loads the loading scene by index, the loading scene the main menu by index,
// the level selection the mission scene by index; the mission and the free ride go back
// to the main menu by name, and the free ride starts by name.
inline constexpr GameScene kLoadingScene{"Loading", 0};
inline constexpr GameScene kMainMenuScene{"MainMenu", 1};
inline constexpr GameScene kGameplayScene{"Gameplay", 2};
inline constexpr GameScene kFreeRideScene{"Horse Scene", 3};
inline constexpr std::array kGameScenes{kLoadingScene, kMainMenuScene, kGameplayScene, kFreeRideScene};

} // namespace wm
