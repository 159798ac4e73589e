#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/SeededRandom.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/scripted/MemoryLog.h"
#include "platform/scripted/RecordingAnalytics.h"
#include "platform/scripted/RecordingLinks.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/scripted/ScriptedApp.h"
#include "platform/scripted/ScriptedClock.h"

namespace wm {

// Services that tests and the playtest runner control and inspect.
// One of each, wired into a Services bundle. The store is handed in (in memory, usually).
class ScriptedServices {
public:
    explicit ScriptedServices(std::unique_ptr<Store> store, std::uint64_t clockTicks = 0, std::uint64_t seed = 1);

    [[nodiscard]] Services services();

    std::unique_ptr<Store> store;
    ScriptedClock clock;
    SeededRandom random;
    ScriptedAds ads;
    RecordingAnalytics analytics;
    RecordingLinks links;
    MemoryLog log;
    ScriptedApp app;
};

} // namespace wm
