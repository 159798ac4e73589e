#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

class LocomotionController;

// Passes "Horizontal" and "Vertical" to the locomotion controller of its own character
// (on the same object, or `controller` when set) only while it is shown and enabled. A
// Mount hands it to the horse's controller while its rider sits on the horse.
//
// `controls` names the on-screen controls that steer the character (its movement
// sticks). With any named, the listener passes input only while one of them is shown and
// not covered by another element (a dialog), so keys move the character only when a
// finger could.
class InputListener : public Component {
public:
    WM_COMPONENT(InputListener);

    LocomotionController* controller = nullptr;
    std::vector<GameObject*> controls;

    // True while it passes input on: it is shown and enabled, and one of its on-screen
    // controls can be used when it names any.
    [[nodiscard]] bool listening() const;
    // The axes now, each clamped to -1 .. 1; (0, 0) while it is not listening.
    [[nodiscard]] Vec2 input() const;
    // True while that input comes from the keyboard (the engine's own axes) rather than
    // an on-screen stick: keys steer from the character's heading, a stick from the camera.
    [[nodiscard]] bool fromKeys() const;

    // Attaches to the character's controller.
    void awake() override;

    static void reflect(Reflect<InputListener>& r);

private:
    [[nodiscard]] bool controlsUsable() const;
};

} // namespace wm
