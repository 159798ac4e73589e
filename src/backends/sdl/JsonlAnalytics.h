#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/core/Services.h"

namespace wm {

// The desktop analytics service: appends one JSON object per event, one per line, to
// `analytics.jsonl` in the data folder:
//   {"time":"2025-01-31T12:00:00Z","event":"progression","status":"start","text":" Level Start 3"}
// Texts are escaped as JSON needs, and bytes that are not UTF-8 become U+FFFD. Each line
// is written and flushed at once, so a crash loses nothing already reported.
// A file that cannot be written is said once on the diagnostic log; the game goes on.
class JsonlAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    JsonlAnalytics(std::filesystem::path folder, DiagnosticLog& log);

    // Each line also goes to `echo` from now on (the browser's console), unless null.
    void echoTo(std::ostream* echo) { echo_ = echo; }

    void initialize() override;
    void progression(ProgressionStatus status, std::string_view text) override;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    void append(const std::string& line);

    std::filesystem::path path_;
    DiagnosticLog& log_;
    std::ostream* echo_ = nullptr;
    bool failed_ = false;
};

} // namespace wm
