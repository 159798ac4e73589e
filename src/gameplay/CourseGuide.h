#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

class CourseTargets;
class FreeLookCamera;
class Mission;
class Image;
class Label;

// The HUD's guide through the course of the level being played (its CourseTargets):
// while the level runs, an arrow at the top of the screen turns toward the next target
// as the camera sees it, with the distance in metres beside it, a beacon stands over
// that target, the counter shows what the level counts, and every target taken gives a
// short burst where it stood.
class CourseGuide : public Component {
public:
    WM_COMPONENT(CourseGuide);

    Mission* Handler = nullptr;
    FreeLookCamera* FreeLook = nullptr; // the view, and the character it follows
    GameObject* Way = nullptr;          // the arrow's panel, shown while there is a target
    Image* Arrow = nullptr;             // points up at rotation 0
    Label* Distance = nullptr;
    Label* Counter = nullptr; // on the counter's panel, shown where the level counts
    GameObject* Beacon = nullptr;
    GameObject* Burst = nullptr;  // the template of the burst, copied where a target was taken
    GameObject* target = nullptr; // the target the arrow points at now

    // Follows the course as it stands after this frame's contacts, from where the cameras
    // have just moved (the free-look rig stands earlier in the scene).
    void lateUpdate() override;

    static void reflect(Reflect<CourseGuide>& r);

private:
    [[nodiscard]] bool playing() const;
    [[nodiscard]] const GameObject* character() const;
    void burstAtTaken(CourseTargets& course);
    void pointAt(const GameObject& from);
    void showCounter(const CourseTargets* course);
};

// Degrees from the view's heading to the direction of `to` seen from `from`, on the
// ground, in -180 to 180: positive when `to` lies to the right of the view.
[[nodiscard]] float bearingOnScreen(Vec3 view, Vec3 from, Vec3 to);

// What the HUD's guides share (the missions' and the free ride's).

// Metres between two points on the ground, their heights left out.
[[nodiscard]] float groundDistance(Vec3 a, Vec3 b);
// The character a guide leads: the one the free-look camera follows (or looks at).
[[nodiscard]] const GameObject* guidedCharacter(const FreeLookCamera* view);
// Turns a guide's arrow toward `there` as the view sees it from `from`, writes the distance
// in metres, and stands the beacon there.
void pointGuideAt(const FreeLookCamera& view, const GameObject& from, Vec3 there, Image* arrow, Label* distance,
                  GameObject* beacon);

} // namespace wm
