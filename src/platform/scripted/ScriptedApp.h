#pragma once

#include "platform/core/Services.h"

namespace wm {

// Remembers the quality level set and whether the game asked to quit.
class ScriptedApp final : public AppControl {
public:
    void setQuality(int level) override { quality_ = level; }
    [[nodiscard]] int quality() const override { return quality_; }
    void quit() override { quitRequested = true; }
    bool quitRequested = false;

private:
    int quality_ = 0;
};

} // namespace wm
