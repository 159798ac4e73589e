#pragma once

#include <array>

#include "platform/core/TagInfo.h"

namespace wm::tags {

// The tags the wild animals react to, and those each kind of animal gives its own object
// (EnemyScript), so that a hit or a count can tell them apart.
inline constexpr TagInfo Player{"Player",
                                "the player's horse or rider: animals hit by it lose health, and those "
                                "close to it fight back"};
inline constexpr TagInfo Skill{"SkillCollider", "a skill's volume: it kills the animal it meets"};
inline constexpr TagInfo Rabbits{"Rabbits", "a rabbit (given by its EnemyScript)"};
inline constexpr TagInfo Fox{"Fox", "a fox (given by its EnemyScript)"};
inline constexpr TagInfo Deer{"Deer", "a deer (given by its EnemyScript)"};
inline constexpr TagInfo Ibex{"Ibex", "an ibex (given by its EnemyScript)"};
inline constexpr TagInfo Sheep{"Sheep", "a sheep (given by its EnemyScript)"};
inline constexpr TagInfo Bear{"Bear", "a bear (given by its EnemyScript)"};
inline constexpr TagInfo Moose{"Moose", "a moose (given by its EnemyScript)"};
inline constexpr TagInfo Pig{"Pig", "a pig (given by its EnemyScript)"};

inline constexpr std::array kWildlifeTags{Player, Skill, Rabbits, Fox, Deer, Ibex, Sheep, Bear, Moose, Pig};

} // namespace wm::tags
