/*
 * Answers the backend's platform calls for a desktop process through SDL and the operating system;
 * calls that only matter inside a browser page do nothing here.
 */
#include "backends/sdl/Platform.h"

#include <sys/resource.h>

namespace wm::platform {

// Blocks the caller: each frame starts as soon as the last one returns, so any pacing has to come
// from inside frame.
void runFrameLoop(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {}
    finished();
}

std::filesystem::path defaultDataFolder(std::string& error) {
    char* pref = SDL_GetPrefPath("", "wildmane");
    if (!pref) {
        error = std::string("cannot find a data folder (use --data DIR): ") + SDL_GetError();
        return {};
    }
    // The path takes its own copy of the text, so SDL's buffer can be freed before returning.
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

WindowShape windowShape(Uint32 flags, int width, int height) { return {flags, width, height}; }

void drawingSize(SDL_Window* window, int& width, int& height) { SDL_GL_GetDrawableSize(window, &width, &height); }

void keepDataFolder() {}

bool canQuit() { return true; }

void quitRefused() {}

void followTextInput(bool, WindowArea) {}

bool openLink(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

std::ostream* analyticsEcho() { return nullptr; }

void frameDrawn(int) {}

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A reading of 524288 gives 512 megabytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void answerQueries(std::function<std::string(std::string_view)>) {}

} // namespace wm::platform
