#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Image;

// A progress bar for a wait of known length: each time it is shown, its image fills from
// empty to full over `seconds` of game time.
class LoadingBar : public Component {
public:
    WM_COMPONENT(LoadingBar);

    Image* Bar = nullptr; // filled by its fill amount
    float seconds = 1;

    // The bar starts empty.
    void onEnable() override;
    // Fills the share of the wait that has passed.
    void update() override;

    static void reflect(Reflect<LoadingBar>& r);

private:
    double began_ = 0;
};

} // namespace wm
