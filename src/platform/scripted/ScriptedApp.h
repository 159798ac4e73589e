#pragma once

#include "platform/core/Services.h"

namespace wm {

// Remembers the quality level set, whether sound is muted and whether the game asked to quit.
class ScriptedApp final : public AppControl {
public:
    void setQuality(int level) override { quality_ = level; }
    [[nodiscard]] int quality() const override { return quality_; }
    void setMuted(bool muted) override { muted_ = muted; }
    [[nodiscard]] bool muted() const override { return muted_; }
    void quit() override { quitRequested = true; }
    bool quitRequested = false;

private:
    int quality_ = 0;
    bool muted_ = false;
};

} // namespace wm
