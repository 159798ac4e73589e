#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

// Lets the scene's buttons show or hide an object: a binding calls `Show` or `Hide` on
// the Visibility of the object it means (a panel that closes when its button is pressed).
class Visibility : public Component {
public:
    static constexpr const char* TypeName = "Visibility";

    void Show();
    void Hide();

    static void reflect(Reflect<Visibility>& r);
};

} // namespace wm
