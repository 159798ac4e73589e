#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

class Animator;

// One trick of a performing horse, played while a boolean parameter of its animator is
// set: its target moves through keys of local position and rotation (Euler angles in
// degrees) at times in seconds from the start of the trick, in straight steps between
// keys, and holds the last key until the parameter is cleared; then it stands where it
// stood before. The keys are those of an animation clip's track.
class TrickMotion : public Component {
public:
    static constexpr const char* TypeName = "TrickMotion";

    Animator* animator = nullptr; // default: the one on this object
    std::string parameter;
    GameObject* target = nullptr;
    std::vector<float> times; // rising
    std::vector<Vec3> positions;
    std::vector<Vec3> rotations;

    // Called once, when the object is first shown: finds the animator.
    void awake() override;
    // Called every frame while shown and enabled, before the gait poses the legs: moves
    // the target on through the trick, or back to where it stood once it is over.
    void update() override;

    static void reflect(Reflect<TrickMotion>& r);

private:
    [[nodiscard]] Vec3 keyAt(const std::vector<Vec3>& keys, float seconds) const;
    void pose(float seconds);
    void rest();

    bool playing_ = false;
    float elapsed_ = 0;
    Vec3 restPosition_;
    Quat restRotation_;
};

} // namespace wm
