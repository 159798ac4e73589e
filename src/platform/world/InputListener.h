#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

class LocomotionController;

// Passes "Horizontal" and "Vertical" to the locomotion controller of its own character
// (on the same object, or `controller` when set) only while it is shown and enabled. A
// Mount hands it to the horse's controller while its rider sits on the horse.
class InputListener : public Component {
public:
    static constexpr const char* TypeName = "InputListener";

    LocomotionController* controller = nullptr;

    // The axes now, each clamped to -1 .. 1; (0, 0) while the listener is hidden or disabled.
    [[nodiscard]] Vec2 input() const;

    // Called once, when the object is first shown: attaches to the character's controller.
    void awake() override;

    static void reflect(Reflect<InputListener>& r);
};

} // namespace wm
