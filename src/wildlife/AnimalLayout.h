#pragma once

#include "platform/SceneRefs.h"

namespace wm::layout {

// The children of the wild animals and their herds that EnemyScript reaches by position;
// each animal's prefab (prefabs/animals/) names them in its head comment, and
// tests/wildlife/AnimalLayoutTest.cpp pins them in every prefab and herd.

// Of a herd (an animal's parent in a level): the waypoints its animals walk between.
inline constexpr ChildSlot HerdWaypoints{1, "Points"};
// Of an animal: its health bar (the slot is the kind's, EnemyScript's table), whose
// background holds the fill.
inline constexpr ChildSlot HealthBar{3, "HealthBar"};
inline constexpr ChildSlot IbexHealthBar{1, "HealthBar"};
inline constexpr ChildSlot HealthBarBack{0, "Back"};
inline constexpr ChildSlot HealthBarFill{0, "Fill"};

} // namespace wm::layout
