/*
 * Each frame, after the moves, this works out where the HUD's guide should lead the player and
 * shows it. lateUpdate fetches the level's CourseTargets, bursts what was taken, picks the next
 * target and hands it to the arrow, distance label and beacon. The pointing functions outside the
 * class take all they need as arguments, so another guide can share them.
 */
#include "gameplay/CourseGuide.h"

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/CourseTargets.h"
#include "gameplay/Mission.h"
#include "gameplay/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/world/FreeLookCamera.h"

namespace wm {

namespace {

// The heading of a direction on the ground, degrees: 0 along +z, 90 along +x.
float headingOfDirection(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

} // namespace

float bearingOnScreen(Vec3 view, Vec3 from, Vec3 to) {
    // A view heading 10 and a target heading 350 differ by 340, which the next line turns into
    // -20: a short turn left, not a long one right.
    float turn = normalizeDegrees(headingOfDirection(to - from) - headingOfDirection(view));
    return turn > 180 ? turn - 360 : turn;
}

float groundDistance(Vec3 a, Vec3 b) {
    Vec3 d = b - a;
    d.y = 0;
    return d.length();
}

const GameObject* guidedCharacter(const FreeLookCamera* view) {
    if (!view) return nullptr;
    return view->follow ? view->follow : view->lookAt;
}

void pointGuideAt(const FreeLookCamera& view, const GameObject& from, Vec3 there, Image* arrow, Label* distance,
                  GameObject* beacon) {
    if (arrow) arrow->rotation = bearingOnScreen(view.gameObject().forward(), from.position(), there);
    showText(distance, std::to_string(std::lround(groundDistance(from.position(), there))) + " m");
    if (beacon) beacon->setPosition(there);
}

void CourseGuide::lateUpdate() {
    CourseTargets* course = courseTargetsOf(Handler);
    // Bursts come before the playing test, so a target taken in the very frame that ends play
    // still gets its burst.
    if (course) burstAtTaken(*course);
    if (!playing()) course = nullptr;
    const GameObject* from = character();
    target = course && from ? course->nextTarget() : nullptr;
    setShown(Way, target != nullptr);
    setShown(Beacon, target != nullptr);
    if (target) pointAt(*from);
    showCounter(course);
}

// From the reading of the objective until the goal is reached or the level ends.
bool CourseGuide::playing() const { return Handler && Handler->playing() && !Handler->goalDone(); }

// The horse or the rider: whom the camera follows.
const GameObject* CourseGuide::character() const { return guidedCharacter(FreeLook); }

void CourseGuide::burstAtTaken(CourseTargets& course) {
    // The list is drained even without a Burst template, so old targets do not pile up in it.
    std::vector<GameObject*> taken = course.takeNewlyTaken();
    if (!Burst) return;
    for (const GameObject* spot : taken) show(&scene().instantiate(*Burst, spot->position(), Quat::identity()));
}

// FreeLook needs no null check here: a target is set only when character() found someone, which
// requires the view.
void CourseGuide::pointAt(const GameObject& from) {
    pointGuideAt(*FreeLook, from, target->position(), Arrow, Distance, Beacon);
}

void CourseGuide::showCounter(const CourseTargets* course) {
    bool counting = course && course->counts();
    setShown(objectOf(Counter), counting);
    if (counting) showText(Counter, course->counterText());
}

void CourseGuide::reflect(Reflect<CourseGuide>& r) {
    WM_FIELD(r, Handler);
    WM_FIELD(r, FreeLook);
    WM_FIELD(r, Way);
    WM_FIELD(r, Arrow);
    WM_FIELD(r, Distance);
    WM_FIELD(r, Counter);
    WM_FIELD(r, Beacon);
    WM_FIELD(r, Burst);
    WM_FIELD(r, target);
}

} // namespace wm
