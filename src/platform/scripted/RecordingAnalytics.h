/*
 * Counts initializations and appends each progression event to a public list, copying the text
 * because the view it arrives in may not outlive the call.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Services.h"

namespace wm {

// Keeps every progression event sent, in order.
class RecordingAnalytics final : public AnalyticsService {
public:
    struct Event {
        ProgressionStatus status;
        std::string text;
    };
    void initialize() override { ++initializeCount; }
    void progression(ProgressionStatus status, std::string_view text) override {
        events.push_back({status, std::string(text)});
    }
    std::vector<Event> events;
    int initializeCount = 0;
};

} // namespace wm
