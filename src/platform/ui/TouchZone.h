#pragma once

#include "platform/core/Component.h"

namespace wm {

// An invisible area of the canvas that receives presses and drags for the components
// of its object (the on-screen movement stick).
class TouchZone : public Component {
public:
    WM_COMPONENT(TouchZone);
};

} // namespace wm
