#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Reveals the first child of its object 15 to 19 whole seconds after it becomes active,
// once per scene.
class AgainActiveScript : public Component {
public:
    WM_COMPONENT(AgainActiveScript);

    // Schedules the reveal.
    void onEnable() override;

    void Active();

    static void reflect(Reflect<AgainActiveScript>& r);
};

} // namespace wm
