#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TouchZone.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Camera.h"
#include "platform/world/InputAxes.h"
#include "platform/world/PhysicsWorld.h"

namespace wm {

namespace {
// Whether a shown, enabled component makes its object take the pointer.
bool takesPointer(const Image& image) { return image.raycastTarget; }
bool takesPointer(const Component&) { return true; } // a button, a text input, a touch zone

bool coversPoint(const GameObject& o, Vec2 p) {
    auto* rect = o.getComponent<UiRect>();
    return rect && rect->enabled() && rect->canvasBox().contains(p) && groupAlphaOf(o) > 0;
}
} // namespace

void PointerRouter::press(Vec2 p, int id) { queue_.push_back({Kind::Press, p, id}); }
void PointerRouter::move(Vec2 p, int id) { queue_.push_back({Kind::Move, p, id}); }
void PointerRouter::release(Vec2 p, int id) { queue_.push_back({Kind::Release, p, id}); }
// A hover belongs to no press, so its id of -1 is not looked up when it is delivered.
void PointerRouter::hover(Vec2 p) { queue_.push_back({Kind::Hover, p, -1}); }

void PointerRouter::reset() {
    queue_.clear();
    presses_.clear();
    hovered_.clear();
}

bool PointerRouter::isPressed(int id) const {
    return std::any_of(presses_.begin(), presses_.end(), [id](const Press& p) { return p.pointerId == id; });
}

PointerRouter::Press* PointerRouter::findPress(int id) {
    for (auto& p : presses_)
        if (p.pointerId == id) return &p;
    return nullptr;
}

// The topmost object under the point with a live component of class T that takes the
// pointer: later in scene order is drawn on top, so the last of them. (An object that
// takes it through a component of another class is found with that class.)
template <class T> GameObject* topmostOf(const Scene& scene, Vec2 p) {
    auto all = scene.active<T>();
    for (std::size_t i = all.size(); i-- > 0;)
        if (GameObject& o = all[i]->gameObject(); takesPointer(*all[i]) && coversPoint(o, p)) return &o;
    return nullptr;
}

GameObject* PointerRouter::uiHit(Scene& scene, Vec2 p) const {
    // Only objects with one of these take the pointer: the topmost of each class, then
    // the topmost of those.
    GameObject* hit = nullptr;
    // Each class gives its own topmost object, and tree order decides between them: if the image
    // found comes before the button found, the button replaces it as the hit.
    for (GameObject* o : {topmostOf<Image>(scene, p), topmostOf<Button>(scene, p), topmostOf<TextInput>(scene, p),
                          topmostOf<TouchZone>(scene, p)})
        if (o && (!hit || ObjectTree::before(*hit, *o))) hit = o;
    return hit;
}

GameObject* PointerRouter::hitTest(Scene& scene, Vec2 p) const {
    if (GameObject* ui = uiHit(scene, p)) return ui;
    Camera* camera = Camera::active(scene);
    if (!camera) return nullptr;
    Camera::Ray ray = camera->canvasPointToRay(p, host_.canvasSize());
    // Trigger volumes are invisible: a press goes through them to what the player sees.
    auto hit = PhysicsWorld::of(scene).raycast(ray.origin, ray.direction, 0, RayTriggers::Ignore);
    return hit ? hit->object : nullptr;
}

void PointerRouter::dispatch(Scene& scene) {
    auto inputs = std::move(queue_);
    queue_.clear();
    for (auto& input : inputs) deliver(scene, input);
    noteCoveredControls(scene);
}

void PointerRouter::noteCoveredControls(Scene& scene) const {
    std::vector<const GameObject*> covered;
    for (TouchZone* zone : scene.active<TouchZone>()) {
        const GameObject& control = zone->gameObject();
        const GameObject* hit = uiHit(scene, canvasBoxOf(control).center());
        while (hit && hit != &control) hit = hit->parent();
        if (!hit) covered.push_back(&control);
    }
    InputAxes::of(scene).setCoveredControls(std::move(covered));
}

void PointerRouter::deliverHolds() {
    for (const Press& press : presses_) {
        PointerEvent e{press.lastPoint, {}, press.pressPoint, press.pointerId};
        forEachActiveComponent(press.target, [&](Component& c) { c.onPointerHold(e); });
    }
}

void PointerRouter::deliver(Scene& scene, const Input& input) {
    switch (input.kind) {
    case Kind::Press: {
        if (findPress(input.pointerId)) return; // already down
        GameObject* target = hitTest(scene, input.point);
        // Stored before the handlers run, so isPressed is already true for them. A press that hits
        // nothing is stored as well, with a null target, and holds its id until the release.
        presses_.push_back({input.pointerId, target, input.point, input.point});
        PointerEvent e{input.point, {}, input.point, input.pointerId};
        forEachActiveComponent(target, [&](Component& c) { c.onPointerDown(e); });
        // Text inputs keep the focus until another press lands elsewhere.
        for (auto* field : scene.findAll<TextInput>())
            if (&field->gameObject() != target) field->setFocused(false);
        break;
    }
    case Kind::Move: {
        Press* press = findPress(input.pointerId);
        if (!press) return;
        PointerEvent e{input.point, input.point - press->lastPoint, press->pressPoint, input.pointerId};
        // Updated after the event took its difference: from a last point of (10, 10), a move to
        // (13, 10) reports (3, 0), and the next move is measured from (13, 10).
        press->lastPoint = input.point;
        // press points into presses_, which a handler could change through reset, so the target is
        // copied before any handler runs.
        GameObject* target = press->target;
        forEachActiveComponent(target, [&](Component& c) { c.onPointerDrag(e); });
        break;
    }
    case Kind::Release: {
        Press* press = findPress(input.pointerId);
        if (!press) return;
        PointerEvent e{input.point, input.point - press->lastPoint, press->pressPoint, input.pointerId};
        GameObject* target = press->target;
        // Erased before the handlers run, so they find the pointer up. press dangles from here on,
        // which is why the event and the target were read from it earlier.
        std::erase_if(presses_, [&](const Press& p) { return p.pointerId == input.pointerId; });
        forEachActiveComponent(target, [&](Component& c) { c.onPointerUp(e); });
        break;
    }
    case Kind::Hover: {
        GameObject* over = uiHit(scene, input.point);
        // The last hover is undone first, so moving to another button or off the UI leaves no old
        // highlight.
        for (Button* button : hovered_) button->setHovered(false);
        hovered_.clear();
        // Looks at the components of the hit object itself, not its parents: a raycast image on a
        // child object takes the hover from the button beneath it.
        if (over)
            for (auto& c : over->components())
                if (auto* button = dynamic_cast<Button*>(c.get()); button && !button->destroyed()) {
                    button->setHovered(true);
                    hovered_.push_back(button);
                }
        break;
    }
    }
}

} // namespace wm
