#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backends/sdl/LaunchOptions.h"

namespace wm {

// What the `wildmane` command line asks for: how the desktop app runs, and where the
// game starts.
struct CommandLine {
    LaunchOptions launch;
    std::optional<std::string> scene; // --scene: start here instead of build index 0
    std::optional<int> level;         // --level: stored as the current level before the first load
    std::optional<int> quality;       // --quality: overrides the stored graphics quality
    bool help = false;

    // The scene the game starts with when --scene is not given: --level tries that
    // level in the gameplay scene, otherwise the launch scene.
    [[nodiscard]] bool startsInGameplay() const { return !scene && level; }
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error; // one line; empty when the command line is good
};

// Parses the arguments after the program name. Accepts "--flag value" and "--flag=value".
[[nodiscard]] ParsedCommandLine parseCommandLine(std::span<const std::string_view> args);

// The usage text that --help prints and that follows every error.
[[nodiscard]] std::string usageText();

} // namespace wm
