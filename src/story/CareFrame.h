#pragma once

namespace wm {

class Component;
class GameObject;
class Image;

// One frame of care while a finger stays on the horse that `care` sits on: the bar fills
// by a quarter of itself a second of game time, the hint goes, and the horse stands in
// its quiet idle ("Idle 02"). True when the bar is full now.
[[nodiscard]] bool careFrame(const Component& care, Image* bar, GameObject* hint);

} // namespace wm
