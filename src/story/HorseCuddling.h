#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;
class Image;
class PlayerScript;

// Cuddling the horse of the care view: while a finger stays on the horse, the bar fills
// by a quarter a second, the horse stands in its quiet idle and hearts rise around it;
// a full bar completes the level, once.
class HorseCuddling : public Component {
public:
    WM_COMPONENT(HorseCuddling);

    Image* StaminaImage = nullptr; // the cuddling bar
    Mission* Handler = nullptr;
    PlayerScript* Handler2 = nullptr; // its cuddling hint goes once the cuddling starts
    GameObject* heart = nullptr;      // the template of the hearts, copied every frame held

    // The bar starts empty.
    void start() override;
    // Cuddles while the pointer pressed on the horse stays pressed.
    void onPointerHold(const PointerEvent& event) override;

    static void reflect(Reflect<HorseCuddling>& r);
};

} // namespace wm
