#pragma once

#include <array>

#include "platform/core/TagInfo.h"

namespace wm::tags {

// The tags of the story levels' volumes, to which the characters' CharacterScript reacts
// (the ride's finish, "Level1", is a mission tag: MissionTags.h). What a level's content
// does with them is in its file's head comment.
inline constexpr TagInfo ChainCheckpoint{"CheckPoint",
                                         "an arch of the level's checkpoint chain: it advances the "
                                         "chain (checkpointscript), which shows the next arch"};
inline constexpr TagInfo RevealNext{"Level1Cont", "shows the level's next part (its child 2), and goes"};
inline constexpr TagInfo HorseReached{"Level2", "the rider has reached the horse: she mounts it"};
inline constexpr TagInfo Apple{"Apple",
                               "a pick-up, taken as the level's rules say (gathered, carried as wood, or "
                               "eaten by the horse)"};
inline constexpr TagInfo Brush{"Brush", "the brush: it comes into the rider's hand and the horse's spot shows"};
inline constexpr TagInfo Woodshed{"Level7", "the woodshed's drop place: it offers the drop button at every visit"};
inline constexpr TagInfo BathingSpot{"Level4", "the horse with the brush at hand: opens the bathing view"};
inline constexpr TagInfo TrickRing{"Level9", "the training ring: opens the trick view"};

inline constexpr std::array kStoryTags{ChainCheckpoint, RevealNext, HorseReached, Apple,
                                       Brush,           Woodshed,   BathingSpot,  TrickRing};

} // namespace wm::tags
