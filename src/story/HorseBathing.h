#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Camera;
class DragandDrop;
class Mission;
class Image;
class PlayerScript;

// Washing the horse of the bathing view: while a finger stays on the horse, the bar
// fills by a quarter a second, the horse stands in its quiet idle and soap bubbles rise
// from its back; a full bar completes the level, once.
class HorseBathing : public Component {
public:
    WM_COMPONENT(HorseBathing);

    Image* StaminaImage = nullptr; // the bathing bar
    Mission* Handler = nullptr;
    PlayerScript* Handler2 = nullptr; // its bathing hint goes once the washing starts
    GameObject* Bubbles = nullptr;    // the template of the bubbles, copied every frame held
    Camera* Cam = nullptr;
    DragandDrop* Brush = nullptr; // the brush on the screen that follows the washing finger, where there is one
    float x = 0;                  // the bubbles' depth over the horse, from x to y, where the level says so
    float y = 0;

    // Washes while the pointer pressed on the horse stays pressed.
    void onPointerHold(const PointerEvent& event) override;

    static void reflect(Reflect<HorseBathing>& r);

private:
    [[nodiscard]] Vec3 bubbleOffset();
};

} // namespace wm
