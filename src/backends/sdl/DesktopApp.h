#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backends/sdl/CommandLine.h"
#include "platform/core/Registry.h"

namespace wm {

// The desktop game: opens the window, wires the real services into the engine, starts
// the first scene and runs the frame loop on real time (or on 1/60 s steps for
// screenshots and benchmarks) until the player or the game quits.
class DesktopApp {
public:
    // Exit codes of run().
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadArguments = 2;

    // The game's scenes may use the component classes of `registry`.
    DesktopApp(LaunchOptions options, ComponentRegistry registry)
        : options_(std::move(options)), registry_(std::move(registry)) {}

    // Runs the game; messages for the player go to standard error.
    [[nodiscard]] int run();

private:
    struct Parts;
    [[nodiscard]] std::filesystem::path assetsFolder() const;
    [[nodiscard]] std::filesystem::path dataFolder(std::string& error) const;
    [[nodiscard]] int loop(Parts& parts);
    void click(Parts& parts, const Tap& tap);
    void frame(Parts& parts, float seconds);
    void present(Parts& parts);

    LaunchOptions options_;
    ComponentRegistry registry_;
};

} // namespace wm
