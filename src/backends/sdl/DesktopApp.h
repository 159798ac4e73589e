#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/sdl/DesktopGame.h"
#include "backends/sdl/LaunchOptions.h"

union SDL_Event;

namespace wm {

// The desktop app (and the same in the browser): opens the window, wires the real services
// into the engine, starts the game's first scene and runs the frame loop on real time (or
// on 1/60 s steps for screenshots and benchmarks) until the player or the game quits.
class DesktopApp {
public:
    // Exit codes of run().
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadArguments = 2;

    DesktopApp(LaunchOptions options, DesktopGame game);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs the game; messages for the player go to standard error. In the browser it
    // returns kOk once the game has started, and the game runs on after it (and after
    // main) in the page's frames: the app must stay alive.
    [[nodiscard]] int run();

private:
    struct Parts;
    // Each step returns kOk, or the exit code that ends the run.
    [[nodiscard]] int start();
    void finish();
    void tearDown();
    [[nodiscard]] int findDataFolder(Parts& parts);
    [[nodiscard]] int openWindow(Parts& parts);
    [[nodiscard]] int makeDrawing(Parts& parts);
    [[nodiscard]] int makeServices(Parts& parts);
    [[nodiscard]] int startFirstScene(Parts& parts);
    [[nodiscard]] bool nextFrame(Parts& parts);
    [[nodiscard]] int saveAndClose(Parts& parts);

    [[nodiscard]] std::filesystem::path assetsFolder() const;
    [[nodiscard]] std::filesystem::path dataFolder(std::string& error) const;
    // Where a player aims at the object at a scene path; nothing, with `error` set, when
    // it is not there or not in sight.
    [[nodiscard]] static std::optional<Vec2> aimPoint(Parts& parts, std::string_view path, std::string& error);
    // Where a scripted tap or hold presses; nothing when its object is not there.
    [[nodiscard]] std::optional<Vec2> pointOf(Parts& parts, const Tap& tap, const char* flag, const char* missed);
    // False when the tap reaches nothing (said on the log).
    bool click(Parts& parts, const Tap& tap);
    [[nodiscard]] static std::string nameOf(const Tap& tap);
    void hold(Parts& parts, const Tap& tap);
    // Presses or lets go of a scripted key, through the window's input as the keyboard would.
    void pressKey(Parts& parts, const KeyHold& key, bool down);
    // Calls a scripted call's operation, or says on the log why it calls nothing.
    void callOperation(Parts& parts, const ScriptedCall& call);
    void frame(Parts& parts, float seconds);
    void present(Parts& parts);
    static void savePictureIfAsked(Parts& parts, unsigned target, int width, int height);
    void keepFrame(Parts& parts, unsigned target, int width, int height);
    void report(Parts& parts) const;
    // An SDL event watch: what is saved is kept when the app goes to the background.
    static int keepWhenInBackground(void* parts, SDL_Event* event);
    static void keep(Parts& parts);
    // The answer to a read-only query of the page's: the object at a scene path, as JSON.
    [[nodiscard]] static std::string describeObject(Parts& parts, std::string_view path);

    LaunchOptions options_;
    DesktopGame game_;
    std::unique_ptr<Parts> parts_;
    int result_ = kOk;
};

} // namespace wm
