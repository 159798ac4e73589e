#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

enum class AdsMode { None, Demo };

// A scripted click for screenshots: pressed and released in frame `frame` (counted
// from 0) at a canvas point (1280 x 720 units), or at the centre of the object at a
// scene path when `path` is set.
struct Tap {
    int frame = 0;
    float x = 0, y = 0;
    std::string path;
};

// What the `wildmane` command line asks for.
struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;   // --data: where the store and analytics live
    std::optional<std::filesystem::path> assetsDir; // --assets: scenes, fonts, sounds, textures
    AdsMode ads = AdsMode::Demo;
    std::optional<std::string> scene; // --scene: start here instead of build index 0
    std::optional<int> level;         // --level: stored as the current level before the first load
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::optional<std::filesystem::path> screenshot;
    int frames = 0; // frames before the screenshot
    std::optional<std::uint64_t> seed;
    int benchmarkFrames = 0;    // 0: no benchmark
    std::optional<int> quality; // --quality: overrides the stored graphics quality
    std::vector<Tap> taps;      // --tap, in the order given
    bool help = false;

    // The scene the game starts with when --scene is not given: --level tries that
    // level in the gameplay scene, otherwise the launch scene.
    [[nodiscard]] bool startsInGameplay() const { return !scene && level; }
};

struct ParsedCommandLine {
    LaunchOptions options;
    std::string error; // empty when the command line is good
};

// Parses the arguments after the program name. Accepts "--flag value" and "--flag=value".
[[nodiscard]] ParsedCommandLine parseCommandLine(std::span<const std::string_view> args);

// The usage text that --help prints and that follows every error.
[[nodiscard]] std::string usageText();

} // namespace wm
