#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace wm {

// The SDL2 window with its OpenGL ES 3.0 context. SDL's video subsystem lives as long
// as this object.
class Window {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool hidden = false; // screenshots and benchmarks need no visible window
        bool vsync = true;
    };

    // Opens the window; nullptr with `error` set when there is no display or no
    // OpenGL ES 3.0. `noDisplay` tells the two apart.
    [[nodiscard]] static std::unique_ptr<Window> open(const Settings& settings, std::string& error, bool& noDisplay);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] SDL_Window* handle() const { return window_; }
    // Size of the drawing surface in pixels (more than the window size on high-DPI screens).
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    void swap();
    // A line naming the GL driver, for the diagnostic log.
    [[nodiscard]] std::string describe() const;

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
};

} // namespace wm
