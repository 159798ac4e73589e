/*
 * Parses the arguments, then either prints the usage text, after an error or for --help, or runs
 * the desktop app and returns its result as the exit code.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/WildmaneGame.h"
#include "backends/sdl/DesktopApp.h"

int main(int argc, char** argv) {
    // Skips the program name; the views point into argv, which outlives them.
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
    return wm::DesktopApp(parsed.options.launch, wm::wildmaneGame(parsed.options)).run();
}
