#pragma once

#include "platform/core/Component.h"

namespace wm {

// Removes its object 1 s after the object first appears (effects copied from templates).
class DestroyScript : public Component {
public:
    WM_COMPONENT(DestroyScript);

    // The second of life starts counting now (a copy wakes as it is made).
    void awake() override;
};

} // namespace wm
