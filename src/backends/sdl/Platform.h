#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// What differs between the desktop and the browser, each behind one small call that the
// rest of the backend makes on both. PlatformDesktop.cpp and PlatformBrowser.cpp each
// implement all of it; the build takes one.
namespace wm::platform {

// Whether GL buffers can be mapped into memory; WebGL has no mapping (a copy through
// glBufferSubData is what it does).
#ifdef __EMSCRIPTEN__
inline constexpr bool kMapsBuffers = false;
#else
inline constexpr bool kMapsBuffers = true;
#endif

// Runs `frame` once a frame until it returns false, then `finished` once. On the desktop
// this is a plain loop and returns after `finished`. In the browser it returns at once,
// and each call of `frame` is one of the page's animation frames, with the browser's
// own work between them: what the two use must outlive the caller.
void runFrameLoop(std::function<bool()> frame, std::function<void()> finished);

// The folder of the saved progress when no --data is given: the user's data folder on
// the desktop, the folder kept in the browser's storage in the browser. Empty, with
// `error` set, when there is none.
[[nodiscard]] std::filesystem::path defaultDataFolder(std::string& error);

// Window flags and size for SDL_CreateWindow: in the browser the window is the page's
// canvas, as large as the page lays it out.
struct WindowShape {
    Uint32 flags = 0;
    int width = 0, height = 0;
};
[[nodiscard]] WindowShape windowShape(Uint32 flags, int width, int height);

// The size of the window's drawing surface in pixels. In the browser the canvas follows
// the size the page gives it times the screen's pixel ratio, capped so that a phone's
// screen is not drawn at more pixels than its frame time allows.
void drawingSize(SDL_Window* window, int& width, int& height);

// Makes what was written into the data folder outlive the page (the browser copies the
// folder into its storage, in the background); nothing on the desktop, where the files
// are on disk once written.
void keepDataFolder();

// Whether the app can end itself when the player quits (a browser tab stays open: there
// the game says that the progress is saved and plays on).
[[nodiscard]] bool canQuit();
// The player asked to quit where the app cannot: the page says the progress is kept.
void quitRefused();

// A part of the window, in shares of its width and height (0 to 1 from the top left).
struct WindowArea {
    float x = 0, y = 0, width = 0, height = 0;
};

// Whether the player's text goes into a field of the game, the one at `field`: the
// browser brings up a phone's on-screen keyboard for it.
void followTextInput(bool typing, WindowArea field);

// Opens an outside link: in the system's browser, or in a new tab of the page's.
[[nodiscard]] bool openLink(const std::string& url, std::string& error);

// Where each analytics line also goes, besides its file (the browser's console), or null.
[[nodiscard]] std::ostream* analyticsEcho();

// Frame `frame` has been drawn (the page takes its loading screen away after the first).
void frameDrawn(int frame);

// The most memory the game has held so far, in megabytes: the process's largest resident
// set on the desktop, the WebAssembly heap in the browser (it grows and never shrinks).
[[nodiscard]] double peakMemoryMegabytes();

// A read-only question about the running game (`what`: a scene path), answered as a line
// of JSON; the browser's page offers it to its tests. Set once the game runs.
void answerQueries(std::function<std::string(std::string_view what)> answer);

} // namespace wm::platform
