#pragma once

#include <array>

#include "platform/core/TagInfo.h"

namespace wm::tags {

// The tags of the trigger volumes and riders that the mission components react to
// (PlayerHandlerScript on the characters, CircleRaceScript, EndScript, EnemyEndingScript).
// "Checkpoint", a coin, and "CheckPoint", an arch of the checkpoint chain (StoryTags.h),
// are two tags of their own.
inline constexpr TagInfo Complete{"Complete",
                                  "a goal volume: it goes when met, and completes a level whose rules "
                                  "take a goal volume"};
inline constexpr TagInfo Map{"map",
                             "reveals the level's hidden map piece (the Map's child 1 and its child 2), and goes"};
inline constexpr TagInfo Coin{"Checkpoint",
                              "a coin: it goes when met, pays 100 coins and counts; enough of them "
                              "complete a level whose rules count coins"};
inline constexpr TagInfo Fail{"Fail", "fails the level whenever a character meets it"};
inline constexpr TagInfo End{"END", "completes the level (1 s, then the 2 s of the goal reached)"};
inline constexpr TagInfo Finish{"CMP", "completes the level as END does, and goes when met"};
inline constexpr TagInfo Animal{"Animal", "starts a race when it enters a race's start volume (CircleRaceScript)"};
inline constexpr TagInfo Enemy{"Enemy",
                               "the rival or enemy rider: starts a race at its start volume, and fails the "
                               "level when it reaches an end volume (EndScript) first"};
inline constexpr TagInfo RideFinish{"Level1",
                                    "the finish of a ride: the player's character ends the level there "
                                    "(CharacterScript), the enemy rider meeting it fails it "
                                    "(EnemyEndingScript)"};

inline constexpr std::array kMissionTags{Complete, Map, Coin, Fail, End, Finish, Animal, Enemy, RideFinish};

} // namespace wm::tags
