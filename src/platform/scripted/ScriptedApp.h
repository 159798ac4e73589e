#pragma once

#include "platform/core/Services.h"

namespace wm {

// Remembers the quality level set, whether sound is muted, whether the game asked to quit
// and how many screenshots it asked for.
class ScriptedApp final : public AppControl {
public:
    void setQuality(int level) override { quality_ = level; }
    [[nodiscard]] int quality() const override { return quality_; }
    void setMuted(bool muted) override { muted_ = muted; }
    [[nodiscard]] bool muted() const override { return muted_; }
    void quit() override { quitRequested = true; }
    void takeScreenshot() override { ++screenshots; }
    bool quitRequested = false;
    int screenshots = 0;

private:
    int quality_ = 0;
    bool muted_ = false;
};

} // namespace wm
