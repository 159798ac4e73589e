#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace wm {

template <class C> class Reflect;

class Label;

// A 3-2-1 countdown display, started from the scene by name; it ends with "1" showing.
class CountdownScript : public Component {
public:
    WM_COMPONENT(CountdownScript);

    Label* countDown = nullptr;

    Sequence CountDownfunc();

    static void reflect(Reflect<CountdownScript>& r);

private:
    void showNumber(const char* text);
};

} // namespace wm
