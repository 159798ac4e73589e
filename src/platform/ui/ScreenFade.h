#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class GameObject;
class Image;

// A fade over the screen that the story can show and hide at a stroke without a cut to
// black: the Image on its own object (kept shown) eases from clear up to its colour's own
// alpha while any of `covers` is shown, stays there `hold` seconds after the last of them
// is hidden, so that what changes just after stays behind it, then eases back to clear.
// Game time moves it, so a time scale of 0 holds it.
class ScreenFade : public Component {
public:
    WM_COMPONENT(ScreenFade);

    std::vector<GameObject*> covers; // the objects the story shows and hides
    float fadeIn = 0.35f;            // seconds from clear to full
    float hold = 0.35f;              // seconds full after the covers are gone
    float fadeOut = 0.5f;            // seconds from full to clear

    // Notes the image and its own alpha, and starts clear.
    void awake() override;
    // Moves the fade on by the frame's game time, toward full while a cover is shown.
    void update() override;

    // How far the fade is, from 0 (clear) to 1 (full), before easing.
    [[nodiscard]] float level() const { return level_; }

    static void reflect(Reflect<ScreenFade>& r);

private:
    [[nodiscard]] bool covered() const;
    void showAlpha();

    Image* image_ = nullptr;
    float ownAlpha_ = 1;
    float level_ = 0;
    float holdLeft_ = 0;
};

} // namespace wm
