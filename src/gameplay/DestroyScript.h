#pragma once

#include "platform/core/Component.h"

namespace wm {

// Removes its object 1 s after the object first appears (effects copied from templates).
class DestroyScript : public Component {
public:
    WM_COMPONENT(DestroyScript);

    // Called once, when the object is first shown (a copy wakes as it is made): the
    // second of life starts counting at that moment.
    void awake() override;
};

} // namespace wm
