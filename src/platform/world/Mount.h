#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

class Collider;
class InputListener;
class LocomotionController;

// Seats its character, the rider, on a horse. A rider placed within `reach` of the
// horse's `seat` while the horse is shown sits down. While she sits:
// - she is carried on the seat (its position and rotation) every frame, once the physics
//   step has moved the horse, whatever the scene order of the two;
// - her InputListener steers the horse's controller instead of her own, so her own
//   LocomotionController stands still;
// - her colliders (on her object and below it) take part in no contacts: she is part of
//   the horse, and what she rides through, the horse touches;
// - her animator's "Mounted" parameter is true, when it declares one, so her gait sits.
// She gets down when the horse is hidden (she lands on the ground under the seat), when
// this component is hidden or disabled (she stays where she is), or when something places
// her more than `reach` away from where she was last carried (she stays where she was
// put). Getting down hands her listener back to her own controller and her colliders back
// to the physics. Put it before her LocomotionController: it decides at the physics step,
// before her controller could walk her off a seat she was just placed on.
class Mount : public Component {
public:
    WM_COMPONENT(Mount);

    LocomotionController* horse = nullptr;
    GameObject* seat = nullptr; // where on the horse she sits; the horse's object when none
    float reach = 0.5f;         // units between her and the seat within which she sits down

    [[nodiscard]] bool mounted() const { return mounted_; }

    // Reports a LocomotionController before it.
    void awake() override;
    // She gets down or sits down as the horse and her position say, before her own
    // controller moves her.
    void physicsUpdate(float dt) override;
    // She gets down or sits down again, then rides the seat where the horse now stands
    // (also while paused).
    void update() override;
    // She gets down where she is.
    void onDisable() override;

    static void reflect(Reflect<Mount>& r);

private:
    // Gets down or sits down, as the horse and where she stands say.
    void settle();
    [[nodiscard]] GameObject* seatObject() const;
    [[nodiscard]] bool horseShown() const;
    [[nodiscard]] bool placedAway() const;
    [[nodiscard]] bool withinReach() const;
    void sitDown();
    void getDown();
    void landOnTheGround();
    void carry();
    void showMounted(bool mounted);

    LocomotionController* ridden_ = nullptr; // the horse she sits on
    InputListener* listener_ = nullptr;      // hers, lent to that horse while she sits
    std::vector<Collider*> suspended_;       // her colliders switched off while she sits
    Vec3 carriedTo_;                         // where she was last carried
    bool mounted_ = false;
};

} // namespace wm
