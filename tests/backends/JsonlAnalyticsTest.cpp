#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/sdl/JsonlAnalytics.h"
#include "platform/scripted/ScriptedServices.h"

namespace wm {
namespace {

TEST(JsonString, EscapesWhatJsonNeedsAndKeepsUtf8) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases{
        {" Level Start 3", "\" Level Start 3\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"line\nbreak\ttab\r", "\"line\\nbreak\\ttab\\r\""},
        {std::string("nul\0bell\a", 9), "\"nul\\u0000bell\\u0007\""},
        {"Zoë 🐴", "\"Zoë 🐴\""},
        {"bad \xff byte", "\"bad \\ufffd byte\""},
        {"cut \xc3", "\"cut \\ufffd\""},
        {"overlong \xc0\xaf", "\"overlong \\ufffd\\ufffd\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
    };
    for (const auto& c : cases) EXPECT_EQ(jsonString(c.in), c.out) << c.in;
}

TEST(JsonlAnalytics, AppendsOneLinePerEventAcrossRestarts) {
    auto folder = std::filesystem::temp_directory_path() / ("wm-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    MemoryLog log;
    {
        JsonlAnalytics a(folder, log);
        a.initialize();
        a.progression(ProgressionStatus::Start, " Level Start 3");
        a.progression(ProgressionStatus::Complete, " Level Complete \"3\"");
    }
    JsonlAnalytics(folder, log).progression(ProgressionStatus::Fail, " Level Fail ");
    std::ifstream file(folder / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("event":"progression","status":"start","text":" Level Start 3"})"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("status":"complete","text":" Level Complete \"3\""})"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("status":"fail")"), std::string::npos);
    EXPECT_EQ(lines[0].rfind("{\"time\":\"", 0), 0u);
    EXPECT_TRUE(log.lines.empty());
    std::filesystem::remove_all(folder);
}

TEST(JsonlAnalytics, AnUnwritableFolderIsSaidOnceAndTheGameGoesOn) {
    MemoryLog log;
    JsonlAnalytics a("/proc/no-such-folder", log);
    a.progression(ProgressionStatus::Start, "x");
    a.progression(ProgressionStatus::Start, "y");
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
} // namespace wm
