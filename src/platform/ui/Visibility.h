#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Lets the scene's buttons show or hide objects: a binding calls `Show` or `Hide` without
// an argument on the Visibility of the object it means (a panel that closes when its
// button is pressed), or with the object as the argument on any Visibility (one on the
// canvas serves every panel and dialog of a menu). An empty argument does nothing.
class Visibility : public Component {
public:
    WM_COMPONENT(Visibility);

    void Show();
    void Hide();
    void Show(GameObject* object);
    void Hide(GameObject* object);

    static void reflect(Reflect<Visibility>& r);
};

} // namespace wm
