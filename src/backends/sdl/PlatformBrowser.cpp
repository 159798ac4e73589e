#include "backends/sdl/Platform.h"

#include <emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <utility>

// The page (web/page.js) keeps the game's side of the browser in `Module.wildmane`:
// the data folder's storage, the on-screen keyboard, the notes it shows over the canvas.
namespace wm::platform {

namespace {

constexpr const char* kCanvas = "#canvas";
// The folder that the page mounts on the browser's storage before the game starts.
constexpr const char* kDataFolder = "/data";
// A phone's screen has up to three pixels to a CSS pixel; drawing all of them costs more
// than they show. The canvas takes at most two, and at most a full-HD screen's pixels.
constexpr double kMostPixelRatio = 2.0;
constexpr double kMostPixels = 1920.0 * 1080.0;

struct FrameLoop {
    std::function<bool()> frame;
    std::function<void()> finished;
};

void oneFrame(void* data) {
    auto* loop = static_cast<FrameLoop*>(data);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    loop->finished();
}

std::function<std::string(std::string_view)>& queries() {
    static std::function<std::string(std::string_view)> answer;
    return answer;
}

// The page's side of the calls below (web/page.js), when the page has one.
EM_JS(void, callPage, (const char* name), {
    const call = UTF8ToString(name);
    if (Module.wildmane && Module.wildmane[call]) Module.wildmane[call]();
});
EM_JS(void, pageTextInput, (bool typing, float x, float y, float width, float height), {
    if (Module.wildmane) Module.wildmane.textInput(typing, x, y, width, height);
});
EM_JS(void, openTab, (const char* url), {
    // A new tab that cannot reach back into the game's page.
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

} // namespace

void runFrameLoop(std::function<bool()> frame, std::function<void()> finished) {
    static FrameLoop loop;
    loop = {std::move(frame), std::move(finished)};
    // 0: at the page's animation frames; false: this call returns at once (the browser's
    // way of not returning unwinds the stack through every destructor on it).
    emscripten_set_main_loop_arg(oneFrame, &loop, 0, false);
}

std::filesystem::path defaultDataFolder(std::string&) { return kDataFolder; }

WindowShape windowShape(Uint32 flags, int width, int height) {
    // The page lays the canvas out and drawingSize sizes its pixels: SDL is to leave
    // both alone.
    flags &= ~static_cast<Uint32>(SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP);
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS && cssWidth >= 1 &&
        cssHeight >= 1) {
        width = static_cast<int>(cssWidth);
        height = static_cast<int>(cssHeight);
    }
    return {flags, width, height};
}

void drawingSize(SDL_Window*, int& width, int& height) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    cssWidth = std::max(cssWidth, 1.0);
    cssHeight = std::max(cssHeight, 1.0);
    double ratio = std::min(emscripten_get_device_pixel_ratio(), kMostPixelRatio);
    ratio = std::min(ratio, std::sqrt(kMostPixels / (cssWidth * cssHeight)));
    int wanted[2] = {std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                     std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    int now[2] = {0, 0};
    emscripten_get_canvas_element_size(kCanvas, &now[0], &now[1]);
    if (now[0] != wanted[0] || now[1] != wanted[1]) emscripten_set_canvas_element_size(kCanvas, wanted[0], wanted[1]);
    width = wanted[0];
    height = wanted[1];
}

void keepDataFolder() { callPage("keepData"); }

bool canQuit() { return false; }

void quitRefused() {
    keepDataFolder();
    callPage("quitRefused");
}

void followTextInput(bool typing, WindowArea field) {
    pageTextInput(typing, field.x, field.y, field.width, field.height);
}

bool openLink(const std::string& url, std::string& error) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        error = "only web addresses open in a tab";
        return false;
    }
    openTab(url.c_str());
    return true;
}

std::ostream* analyticsEcho() { return &std::cout; }

void frameDrawn(int frame) {
    if (frame == 0) callPage("firstFrame");
}

double peakMemoryMegabytes() { return static_cast<double>(emscripten_get_heap_size()) / (1024.0 * 1024.0); }

void answerQueries(std::function<std::string(std::string_view)> answer) { queries() = std::move(answer); }

} // namespace wm::platform

// For the page: what a phone's on-screen keyboard typed, as SDL's text events (of at
// most SDL's length each, cut between characters).
extern "C" EMSCRIPTEN_KEEPALIVE void wildmane_type(const char* text) {
    std::string_view rest = text ? text : "";
    while (!rest.empty()) {
        std::size_t length = std::min(rest.size(), sizeof(SDL_TextInputEvent::text) - 1);
        while (length < rest.size() && length > 0 && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
            --length;
        if (length == 0) return; // not UTF-8
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, rest.data(), length);
        SDL_PushEvent(&event);
        rest.remove_prefix(length);
    }
}

// For the page: a key of a phone's on-screen keyboard that types no text ("Backspace",
// "Enter"), pressed and released.
extern "C" EMSCRIPTEN_KEEPALIVE void wildmane_key(const char* name) {
    std::string_view key = name ? name : "";
    SDL_Scancode code = key == "Backspace" ? SDL_SCANCODE_BACKSPACE
                        : key == "Enter"   ? SDL_SCANCODE_RETURN
                                           : SDL_SCANCODE_UNKNOWN;
    if (code == SDL_SCANCODE_UNKNOWN) return;
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&event);
    }
}

// For the page (and its tests): a read-only question about the running game.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wildmane_query(const char* what) {
    static std::string answer;
    auto& ask = wm::platform::queries();
    answer = ask && what ? ask(what) : "null";
    return answer.c_str();
}
