#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

class Button;
class SceneHost;
class GameObject;
class Scene;

// Turns pointer input into press, drag and release events. A press goes to the topmost
// shown UI element under the pointer (an image that is a raycast target, a button, a text
// input or a touch zone; later in scene order is on top), otherwise to the object whose
// solid collider a ray from the active camera meets first. Drags and the release go to the
// object that was pressed. Events queue up and are delivered at the input step of the frame;
// after them, every pointer still pressed holds the object it was pressed on (a finger kept
// on the horse, moving or not), once per frame.
class PointerRouter {
public:
    explicit PointerRouter(const SceneHost& host) : host_(host) {}

    void press(Vec2 canvasPoint, int pointerId = 0);
    void move(Vec2 canvasPoint, int pointerId = 0);
    void release(Vec2 canvasPoint, int pointerId = 0);
    // Pointer position without a press (mouse hover), for button looks.
    void hover(Vec2 canvasPoint);

    // Delivers the queued events (input step of the frame), then notes the touch zones that
    // a press at their centre would not reach (InputAxes::covered): a dialog over the stick
    // leaves the keys that steer by it as inert as a finger.
    void dispatch(Scene& scene);
    // Tells each object held by a pointer still pressed that it is held (input step of
    // the frame, after dispatch).
    void deliverHolds();
    // Forgets presses and queued events (on scene change).
    void reset();

    // What a press at the point would reach, without pressing.
    [[nodiscard]] GameObject* hitTest(Scene& scene, Vec2 canvasPoint) const;
    [[nodiscard]] GameObject* uiHit(Scene& scene, Vec2 canvasPoint) const;
    [[nodiscard]] bool isPressed(int pointerId = 0) const;

private:
    enum class Kind { Press, Move, Release, Hover };
    struct Input {
        Kind kind;
        Vec2 point;
        int pointerId;
    };
    struct Press {
        int pointerId;
        GameObject* target;
        Vec2 pressPoint;
        Vec2 lastPoint;
    };
    void deliver(Scene& scene, const Input& input);
    void noteCoveredControls(Scene& scene) const;
    Press* findPress(int pointerId);

    const SceneHost& host_;
    std::vector<Input> queue_;
    std::vector<Press> presses_;
    std::vector<Button*> hovered_; // the buttons the last hover left hovered
    Vec2 hoverPoint_{-1, -1};
};

} // namespace wm
