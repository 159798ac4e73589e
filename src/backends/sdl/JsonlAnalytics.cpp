/*
 * Turns each progression event into one line of JSON, which append() sends to the echo stream, if
 * set, and then to the file.
 */
#include "backends/sdl/JsonlAnalytics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

namespace wm {

namespace {

std::string utcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // gmtime_r fills the caller's struct, so no static buffer is shared between threads.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// One line of JSON; bytes of the text that are not UTF-8 become U+FFFD.
std::string jsonLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

JsonlAnalytics::JsonlAnalytics(std::filesystem::path folder, DiagnosticLog& log)
    : path_(std::move(folder) / kFileName), log_(log) {}

void JsonlAnalytics::initialize() {}

void JsonlAnalytics::progression(ProgressionStatus status, std::string_view text) {
    // The ordered type keeps the keys as listed here; plain nlohmann::json would sort them by
    // name.
    nlohmann::ordered_json event{{"time", utcNow()},
                                 {"event", "progression"},
                                 {"status", std::string(progressionStatusName(status))},
                                 {"text", std::string(text)}};
    append(jsonLine(event));
}

void JsonlAnalytics::append(const std::string& line) {
    if (echo_) *echo_ << line << std::endl;
    // Opened anew for each line and closed on return; a failed open shows in the stream's state
    // below.
    std::ofstream file(path_, std::ios::app | std::ios::binary);
    file << line << '\n';
    file.flush();
    if (!file && !failed_) log_.write("analytics cannot be written to " + path_.string());
    // Remembers only the latest result: a run of failures is logged once, and a success lets the
    // next failure be logged again.
    failed_ = !file;
}

} // namespace wm
