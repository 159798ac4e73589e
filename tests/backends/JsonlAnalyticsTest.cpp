/*
 * Writes progression events through JsonlAnalytics and reads the file back, checking that an event
 * takes one line of JSON and that its text survives. Events are appended to analytics.jsonl in the
 * given folder, so a second object on the same folder continues the file. A MemoryLog collects
 * complaints: it stays empty when writing works and gets a single line when the folder cannot be
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../progress/TempFolder.h"
#include "backends/sdl/JsonlAnalytics.h"
#include "platform/scripted/ScriptedServices.h"

namespace wm {
namespace {

// Each text comes back whole from its line, and a line stays one line of valid JSON
// whatever the text holds.
TEST(JsonlAnalytics, TextsAreEscapedAndBytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        std::string in, text;
    };
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    // The explicit length 9 keeps the text after the nul, which a plain literal would lose. Broken
    // UTF-8 may give several replacements: the cut-off \xc3 becomes one, the overlong pair two and
    // the encoded surrogate three, one per byte.
    const std::vector<Case> cases{
        {" Level Start 3", " Level Start 3"},
        {"say \"hi\" back\\slash", "say \"hi\" back\\slash"},
        {"line\nbreak\ttab\r", "line\nbreak\ttab\r"},
        {std::string("nul\0bell\a", 9), std::string("nul\0bell\a", 9)},
        {"Zoë 🐴", "Zoë 🐴"},
        {"bad \xff byte", "bad " + r + " byte"},
        {"cut \xc3", "cut " + r},
        {"overlong \xc0\xaf", "overlong " + r + r},
        {"surrogate \xed\xa0\x80", "surrogate " + r + r + r},
    };
    test::TempFolder folder;
    MemoryLog log;
    JsonlAnalytics analytics(folder.path(), log);
    for (const auto& c : cases) analytics.progression(ProgressionStatus::Start, c.in);
    // analytics is still alive here, so an event must have reached the file by the time
    // progression returns.
    std::ifstream file(analytics.path());
    std::size_t n = 0;
    for (std::string line; std::getline(file, line); ++n) {
        // Guards the index into cases should the file hold more lines than events.
        ASSERT_LT(n, cases.size());
        auto event = nlohmann::json::parse(line);
        EXPECT_EQ(event["text"], cases[n].text) << cases[n].in;
    }
    EXPECT_EQ(n, cases.size());
}

TEST(JsonlAnalytics, AppendsOneLinePerEventAcrossRestarts) {
    // The process id keeps test runs going on at the same time apart, and the removal below clears
    // what an earlier run with the same id left behind.
    auto folder = std::filesystem::temp_directory_path() / ("wm-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    MemoryLog log;
    {
        // The inner scope ends this object before the next one opens the same folder, as a restart
        // of the game would.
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
    // rfind from position 0 can match just at the start, so this checks that the line begins with
    // the time.
    EXPECT_EQ(lines[0].rfind("{\"time\":\"", 0), 0u);
    EXPECT_TRUE(log.lines.empty());
    std::filesystem::remove_all(folder);
}

TEST(JsonlAnalytics, AnUnwritableFolderIsSaidOnceAndTheGameGoesOn) {
    MemoryLog log;
    // /proc does not let a folder be created, so opening the file fails even for a privileged
    // user.
    JsonlAnalytics a("/proc/no-such-folder", log);
    a.progression(ProgressionStatus::Start, "x");
    a.progression(ProgressionStatus::Start, "y");
    // Two events were lost, but the failure is reported once.
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
} // namespace wm
