#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Image;

// Fades the Image on its object in and out (a fade to black, say): each time the object
// is shown, the image's alpha eases from 0 up to its colour's own alpha and back to 0
// across `duration` seconds of game time, so a time scale of 0 holds it.
class ImageFade : public Component {
public:
    WM_COMPONENT(ImageFade);

    float duration = 2; // seconds from clear through full to clear again

    // Notes the image and its own alpha.
    void awake() override;
    // The fade starts again from clear.
    void onEnable() override;
    // Moves the fade on by the frame's game time.
    void update() override;
    // The image keeps its own colour again.
    void onDisable() override;

    static void reflect(Reflect<ImageFade>& r);

private:
    void showAlpha();

    Image* image_ = nullptr;
    float ownAlpha_ = 1;
    float elapsed_ = 0;
};

} // namespace wm
