/*
 * Opens an SDL window with an OpenGL ES 3.0 context and owns both until it is destroyed. open
 * works in stages, display check, video subsystem, context attributes, window, context, and each
 * failure undoes the stages before it. The size, swap and describe calls then work on the finished
 * pair.
 */
#include "backends/sdl/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "backends/sdl/Platform.h"

#include <cstdlib>
#include <cstring>

namespace wm {

namespace {
// SDL falls back to its offscreen driver when no display answers; that only counts
// as a display when asked for on purpose (SDL_VIDEODRIVER=offscreen).
bool offscreenByAccident() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // SDL reports no driver until video is initialised, so this is asked after SDL_InitSubSystem,
    // and the null test keeps strcmp from a null pointer.
    return driver && std::strcmp(driver, "offscreen") == 0 && !(asked && std::strcmp(asked, "offscreen") == 0);
}

// No X11 or Wayland display is named and no video driver is asked for: there is no
// point in letting SDL probe for one (the probes print noise of their own).
bool noDisplayNamed() {
#ifdef __linux__
    // One variable that is set is enough to let SDL try, even if its value is empty, since only
    // its presence is tested.
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER");
#else
    return false;
#endif
}

// SDL applies these attributes to windows and contexts created later, so this must run before
// SDL_CreateWindow.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
} // namespace

std::unique_ptr<Window> Window::open(const Settings& s, std::string& error, bool& noDisplay) {
    noDisplay = noDisplayNamed();
    if (noDisplay) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || offscreenByAccident()) {
        noDisplay = true;
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    requestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (s.hidden) flags |= SDL_WINDOW_HIDDEN;
    // The window is created from the shape's size and flags, not straight from the settings.
    platform::WindowShape shape = platform::windowShape(flags, s.width, s.height);
    SDL_Window* window = SDL_CreateWindow("Wildmane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.width,
                                          shape.height, shape.flags);
    if (!window) {
        // The message is read before the cleanup, whose own SDL calls could replace it.
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made this one. The result
    // is not checked, so a driver that refuses the interval does not stop the window from opening.
    SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
    SDL_SetWindowMinimumSize(window, 320, 180);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Window>(new Window(window, context));
}

// Reverse order of creation: the context goes before its window, and the video subsystem last.
Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Asked anew on each call, so a resize needs no bookkeeping here.
int Window::pixelWidth() const {
    int w = 0, h = 0;
    platform::drawingSize(window_, w, h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    platform::drawingSize(window_, w, h);
    return h;
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

std::string Window::describe() const {
    // glGetString gives null on an error, and a std::string must not be built from null, hence the
    // question mark.
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    return "video " + std::string(SDL_GetCurrentVideoDriver()) + ", " + text(GL_VERSION) + ", " + text(GL_RENDERER);
}

} // namespace wm
