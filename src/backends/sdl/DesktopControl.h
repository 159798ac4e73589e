#pragma once

#include "platform/core/Services.h"

namespace wm {

// What the game asks of the desktop app: the graphics quality level that the renderer
// draws with from the next frame, and quitting after the current frame.
class DesktopControl final : public AppControl {
public:
    explicit DesktopControl(int quality) : quality_(quality) {}
    void setQuality(int level) override { quality_ = level; }
    [[nodiscard]] int quality() const override { return quality_; }
    void quit() override { quit_ = true; }
    [[nodiscard]] bool quitRequested() const { return quit_; }

private:
    int quality_;
    bool quit_ = false;
};

} // namespace wm
