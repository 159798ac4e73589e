#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/Animator.h"

namespace wm {

template <class C> class Reflect;

// Poses a character built from shapes, in place of skeletal animation: swings its leg
// and arm pivots, bobs and rocks its body and nods its neck, from its animator's
// parameters and how fast it really moves. Deterministic: it counts game time only.
//
// Gaits: standing, walk (four beats), trot (diagonal pairs) and gallop (the hind legs,
// then the front legs, with the body rocking and the neck stretching). With an animator
// that declares "Moving", the locomotion controller's gait parameters pick it ("Walk",
// "Trot", and "Canter", "Gallop" or "Sprint" gallop); otherwise the measured speed does.
// "Fighting" rears, "Dead" falls over and lies down (a dead character no longer rears),
// the states or parameters "Eat", "Bow", "Jump" and "ShakeHead" have their own poses. A
// character that `hops` (a rabbit) moves its front legs together and its hind legs
// together, and its body leaps at every step. A character carried by another posed one
// (a rider on a horse), one whose "Mounted" is set (a Mount seats it), or one marked
// `seated`, sits astride: legs spread down both flanks, hands forward on the reins, the
// body a little lower, swaying.
//
// Hair moves with the gait: the `mane` ripples from side to side and streams back at a
// gallop, the `tail` swishes from its root (the top of its shape) now and then while
// standing, with every step when moving, and lifts behind at a gallop. What sits on the
// body (`onBody`: the saddle, the seat) moves with it. While its `load` is shown (the
// wood a rider carries), the arms hold it in front at chest height instead of swinging.
//
// Only what the active camera may show is posed in full: the body and what sits on it
// (what a rider sits on) always, the legs, arms, neck and hair of a character out of view
// or beyond its draw distance not at all, those of one further than `kNearDistance` from
// the camera on every second frame (every fourth beyond `kFarDistance`). Near the camera,
// or without one, everything is posed every frame.
class ProceduralGait : public Component {
public:
    WM_COMPONENT(ProceduralGait);

    enum class Gait { Stand, Walk, Trot, Gallop };

    // Leg pivots: front-left, front-right, hind-left, hind-right (two for a biped:
    // left, right). Each swings about its own x axis.
    std::vector<GameObject*> legs;
    std::vector<GameObject*> arms; // left, right; swing against the legs
    GameObject* body = nullptr;    // bobs and rocks
    GameObject* neck = nullptr;    // nods, lowers to eat
    Animator* animator = nullptr;  // default: the one on this object
    GameObject* mane = nullptr;    // ripples about its long axis
    GameObject* tail = nullptr;    // swings from the top of its shape
    // Objects beside the body that sit on it (a saddle, the seat a rider is mounted on):
    // they bob and rock with it.
    std::vector<GameObject*> onBody;
    GameObject* load = nullptr; // held in the arms while shown
    bool quadruped = true;
    bool seated = false;
    float swingDegrees = 26.0f;
    float bobHeight = 0.05f;
    float strideLength = 1.5f; // units travelled per step cycle at a walk
    float seatDrop = 0.1f;     // how far the body sits down while seated
    bool hops = false;
    float lieDrop = 0.35f; // how far the body sinks as it lies down dead

    // Remembers the rest pose.
    void awake() override;
    // Poses the character for how it has just moved (walking, standing, seated, fallen); a
    // paused clock holds the pose.
    void update() override;
    // Back to the rest pose.
    void onDisable() override;

    static constexpr float kNearDistance = 25.0f;
    static constexpr float kFarDistance = 60.0f;

    [[nodiscard]] Gait gait() const { return gait_; }
    [[nodiscard]] float measuredSpeed() const { return speed_; }

    static void reflect(Reflect<ProceduralGait>& r);

private:
    struct Rest {
        GameObject* object;
        Vec3 position;
        Quat rotation;
    };
    // The animator's parameters and states that choose the pose, read once a frame: each
    // is set while the animator is in the state of that name or has the parameter set.
    struct Flags {
        bool hasMoving = false, moving = false, walk = false, trot = false, fast = false; // canter, gallop or sprint
        bool dead = false, mounted = false, fighting = false, bow = false, jump = false, eat = false, shakeHead = false;
        // Sets the flag of that name, if one is.
        void note(std::string_view name);
    };
    void measureSpeed(float dt);
    [[nodiscard]] Flags readFlags() const;
    [[nodiscard]] Gait chooseGait(const Flags& flags) const;
    [[nodiscard]] bool carried() const;
    // Whether the legs, arms, neck and hair are posed this frame (see the class comment).
    [[nodiscard]] bool posesLimbs();
    void pose(const Flags& flags, bool limbs);
    void poseLegsAndArms(const Flags& flags, float fall);
    void poseBody(const Flags& flags, float fall);
    void poseNeck(const Flags& flags);
    void poseSeated(bool limbs);
    void poseHair();
    // Moves the objects on the body as the body moved from its rest pose.
    void carryOnBody();
    void turn(std::size_t restIndex, Vec3 degrees, Vec3 offset = {});
    // Turns a part about a point of its own shape (in the shape's unit space) instead of
    // about its centre.
    void swing(std::size_t restIndex, Vec3 degrees, Vec3 pivot);
    void restore();

    std::vector<Rest> rest_; // legs, arms, body, neck, mane, tail, then those on the body
    Gait gait_ = Gait::Stand;
    float speed_ = 0;
    float phase_ = 0;  // 0..1 through the step cycle
    float clock_ = 0;  // game seconds posed, for idle and special poses
    float fallen_ = 0; // game seconds since "Dead" was set, for the fall
    Vec3 lastPosition_;
    bool measured_ = false;
    bool limbsHeld_ = false; // out of view, its limbs kept the pose they had
};

} // namespace wm
