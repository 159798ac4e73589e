#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Registry.h"

namespace wm {

struct PlaytestOptions {
    std::filesystem::path assets = "assets";
    bool verbose = false; // echo every command and the diagnostic log on stderr
    std::vector<std::string> files;
};

// The outcome of one file: passed, or the line and message of its first failure.
struct PlaytestResult {
    bool passed = true;
    int line = 0; // 0 when the file itself could not be read
    std::string message;
};

// What --help prints: the usage, then every command and check with its meaning.
void printPlaytestHelp(std::ostream& out);

// Reads `wildmane-playtest [--assets DIR] [--verbose] FILE.play...`; nothing, with the
// problem in `error`, for bad usage.
[[nodiscard]] std::optional<PlaytestOptions> parsePlaytestArguments(const std::vector<std::string>& arguments,
                                                                    std::string& error);

// Runs one file from a fresh state (a new engine with the classes of `components`); it
// stops at its first failure.
[[nodiscard]] PlaytestResult runPlaytestFile(const std::string& file, const PlaytestOptions& options,
                                             const ComponentSet& components);

// Runs every file, prints "PASS FILE" or "FAIL FILE:LINE: ..." for each and then
// "N passed, M failed". 0 when every file passed, 1 otherwise.
int runPlaytests(const PlaytestOptions& options, const ComponentSet& components, std::ostream& out);

// The whole program: 2 with a usage line on stderr for bad usage.
int playtestMain(int argc, char** argv, const ComponentSet& components);

} // namespace wm
