/*
 * Holds what sets one level apart from another as a table of constants, and answers questions
 * about a level number from it. A row's position is its level number, so a row put in the middle
 * renumbers those after it, and with them the stored progress. Numbers outside the table are
 * brought to the nearest row, so callers can pass a stored number unchecked.
 */
#include "gameplay/LevelRules.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace wm {

namespace {

using enum LevelStart;

// One row per level, level 1 first; a column left out keeps the default of LevelRules.
constexpr auto kLevels = std::to_array<LevelRules>({
    {.start = HorseAlone, .positionDelay = 0.2f, .tutorial = true, .afterHorseName = AfterHorseName::Nothing}, // 1
    {.start = OnFoot, .goalPickButton = true, .afterHorseName = AfterHorseName::CutScene},                     // 2
    {.start = OnFoot, .whistle = true, .goalVolume = true},                                                    // 3
    {.start = OnFoot,
     .pickUps = PickUps::Collect,
     .pickUpsToEnd = 4,
     .brush = BrushPickUp::Brush,
     .bubblesByScene = true},            // 4
    {.start = Riding, .horseMarker = 4}, // 5
    {.start = Riding,
     .horseMarker = 0,
     .opponentAtRidingOk = true,
     .horseWaitsForRidingOk = true,
     .goalVolume = true,
     .goalPickUps = 4},                                                                // 6
    {.start = OnFoot, .pickUps = PickUps::Wood},                                       // 7
    {.start = Riding, .horseMarker = 5, .pickUps = PickUps::Eat, .pickUpsToEnd = 6},   // 8
    {.start = OnFoot},                                                                 // 9
    {.start = Riding, .horseMarker = 9, .goalPickUps = 6},                             // 10
    {.start = Riding, .horseMarker = 7, .countdown = true, .finishHidesCourse = true}, // 11
    {.start = Riding, .horseMarker = 8},                                               // 12
    {.start = Riding, .horseMarker = 12},                                              // 13
    {.start = OnFoot,
     .opponentAtRidingOk = true,
     .pickUps = PickUps::Collect,
     .pickUpsToEnd = 4,
     .brush = BrushPickUp::Brush2},                                                   // 14
    {.start = Riding, .horseMarker = 13, .pickUps = PickUps::Eat, .pickUpsToEnd = 8}, // 15
});

} // namespace

// A level more is a row more: the count, the level selection's buttons and the scene's
// levels follow the table.
const int kLevelCount = static_cast<int>(kLevels.size());

// With 15 rows, 0 gives 1 and 16 gives 15; 16 is what the store holds once the last level is
// completed.
int playedLevel(int level) { return std::clamp(level, 1, kLevelCount); }

// Level 1 counts as unlocked even when the store says 0.
int unlockedLevels(int stored) { return std::clamp(stored, 1, kLevelCount); }

// Level L is row L-1, and the clamp keeps the index inside the table. The reference points into a
// constant table that lasts as long as the program, so callers may hold on to it.
const LevelRules& levelRules(int level) { return kLevels[static_cast<std::size_t>(playedLevel(level) - 1)]; }

} // namespace wm
