#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/WildmaneGame.h"
#include "backends/sdl/DesktopApp.h"

namespace {

int runWildmane(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    wm::ParsedCommandLine parsed = wm::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "wildmane: " << parsed.error << "\n" << wm::usageText();
        return wm::DesktopApp::kBadArguments;
    }
    if (parsed.options.help) {
        std::cout << wm::usageText();
        return wm::DesktopApp::kOk;
    }
    // The app outlives this function: in the browser its frames run after main returned.
    static std::unique_ptr<wm::DesktopApp> app;
    app = std::make_unique<wm::DesktopApp>(parsed.options.launch, wm::wildmaneGame(parsed.options));
    return app->run();
}

} // namespace

#ifdef __EMSCRIPTEN__
// This Emscripten starts a program at the C symbol "main", a name clang 16 gives only to
// a main that takes no arguments: the entry point is named so by hand.
extern "C" int wildmaneEntry(int argc, char** argv) __asm__("main");
extern "C" int wildmaneEntry(int argc, char** argv) { return runWildmane(argc, argv); }
#else
int main(int argc, char** argv) { return runWildmane(argc, argv); }
#endif
