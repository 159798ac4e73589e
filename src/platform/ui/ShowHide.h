#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Lets buttons show and hide other objects of the scene (panels, dialogs, markers):
// a binding names this component's operation and passes the object as its argument.
class ShowHide : public Component {
public:
    static constexpr const char* TypeName = "ShowHide";

    // Nothing happens for an empty reference.
    void Show(GameObject* object);
    void Hide(GameObject* object);

    static void reflect(Reflect<ShowHide>& r);
};

} // namespace wm
