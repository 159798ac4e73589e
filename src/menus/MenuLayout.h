#pragma once

#include "platform/SceneRefs.h"

namespace wm::layout {

// The children of the main menu's gift that MainMenuScript reaches by position;
// MainMenu.yaml's head comment names them and tests/menus/MainMenuSceneTest.cpp pins them.

// Of the gift button (MainMenuScript.GifBtn):
inline constexpr ChildSlot GiftReadyMark{0, "Ready"}; // shown while the chest can be opened
inline constexpr ChildSlot GiftOpenButton{1, "OpenBtn"};
// Of the gift dialog (MainMenuScript.GiftDialog):
inline constexpr ChildSlot GiftClosedView{2, "Closed"};
inline constexpr ChildSlot GiftRewardView{3, "Reward"};
// Of the reward view: the label of the coins won.
inline constexpr ChildSlot GiftRewardAmount{0, "Amount"};

} // namespace wm::layout
