#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"

namespace wm {

template <class C> class Reflect;

// How a track moves between its keys.
enum class ClipCurve {
    Linear, // straight lines, and turns along the shorter arc, at an even pace
    Smooth, // one smooth curve through every key, starting and ending at rest
};
template <> struct EnumNames<ClipCurve> {
    static constexpr std::string_view name = "ClipCurve";
    static constexpr std::array values{"Linear", "Smooth"};
};

// One object's movement in an AnimationClip: its local position and rotation at key
// times (seconds into the clip), as a scene writes `position` and `rotation` (Euler
// angles in degrees). Between two keys they move along the track's curve; before the
// first key the object stands at the first, after the last at the last. A track
// without positions (or without rotations) leaves those to the object.
class ClipTrack : public Component {
public:
    WM_COMPONENT(ClipTrack);

    GameObject* target = nullptr; // the object it moves
    std::vector<float> times;     // rising
    std::vector<Vec3> positions;  // one per time, or none
    std::vector<Vec3> rotations;  // one per time, or none
    ClipCurve curve = ClipCurve::Linear;

    // What keeps the track from playing (no target, no keys, times that do not rise,
    // lists of other lengths than `times`); empty when it can play.
    [[nodiscard]] std::string fault() const;
    // Where the track has its target `seconds` into the clip. Only for a track that can
    // play and has keys of that kind.
    [[nodiscard]] Vec3 positionAt(float seconds) const;
    [[nodiscard]] Quat rotationAt(float seconds) const;
    // Puts the target where the track has it `seconds` into the clip.
    void pose(float seconds) const;
    // Its target is `root` or an object under it.
    [[nodiscard]] bool movesWithin(const GameObject& root) const;

    static void reflect(Reflect<ClipTrack>& r);
};

} // namespace wm
