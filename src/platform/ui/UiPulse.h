#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

// Makes a widget breathe: while enabled, the size of its object's UiRect swells and
// shrinks around the size it had at the pulse's first frame (after whatever laid it out
// as it woke, a grid that shrinks its cells), by `amplitude` (a share of that size) once
// every `period` seconds of game time. Disabled, the widget gets its size back.
class UiPulse : public Component {
public:
    WM_COMPONENT(UiPulse);

    float amplitude = 0.08f;
    float period = 1.0f;

    // The share by which the size is swollen now (between -amplitude and +amplitude).
    [[nodiscard]] float swell() const;

    // Starts the pulse's period.
    void onEnable() override;
    // Remembers the widget's size at the first frame, then sizes it for this moment.
    void update() override;
    // Gives the widget its size back.
    void onDisable() override;

    static void reflect(Reflect<UiPulse>& r);

private:
    std::optional<Vec2> restSize_; // none until the first frame of this pulse
    double began_ = 0;
};

} // namespace wm
