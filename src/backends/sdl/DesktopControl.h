#pragma once

#include <utility>

#include "platform/core/Services.h"

namespace wm {

// What the game asks of the desktop app: the graphics quality level that the renderer
// draws with from the next frame, silence for every sound from the next frame, quitting
// after the current frame, and a screenshot of the current frame.
class DesktopControl final : public AppControl {
public:
    DesktopControl(int quality, bool muted) : quality_(quality), muted_(muted) {}
    void setQuality(int level) override { quality_ = level; }
    [[nodiscard]] int quality() const override { return quality_; }
    void setMuted(bool muted) override { muted_ = muted; }
    [[nodiscard]] bool muted() const override { return muted_; }
    void quit() override { quit_ = true; }
    [[nodiscard]] bool quitRequested() const { return quit_; }
    // Where the app cannot end itself, the game plays on after a quit.
    void playOn() { quit_ = false; }
    void takeScreenshot() override { screenshot_ = true; }
    // True once after the game asked for a screenshot.
    [[nodiscard]] bool takeScreenshotRequest() { return std::exchange(screenshot_, false); }

private:
    int quality_;
    bool muted_;
    bool quit_ = false;
    bool screenshot_ = false;
};

} // namespace wm
