#pragma once

#include "platform/core/Component.h"

namespace wm {

// Marks a UI object whose pointer events the scene hooks into. It holds nothing of its
// own: controls look for it on their object and remove it (Scene::destroy) once the hook
// has served, as the movement stick does at its first drag in the first level.
class EventTrigger : public Component {
public:
    WM_COMPONENT(EventTrigger);
};

} // namespace wm
