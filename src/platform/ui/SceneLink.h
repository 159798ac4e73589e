#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// A link to another scene, for buttons of simple screens: `Open` asks the engine to load
// `scene` (a scene name, or a build index written in digits) at the end of the frame.
class SceneLink : public Component {
public:
    WM_COMPONENT(SceneLink);

    std::string scene;

    // Requests the scene change. An empty name only writes a diagnostic line.
    void Open();

    static void reflect(Reflect<SceneLink>& r);
};

} // namespace wm
