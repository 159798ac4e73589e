/*
 * Reads a framebuffer back into memory, flips it into an SDL surface and writes that as a PNG, and
 * finds unused names for such files. The read framebuffer stays bound to `source` afterwards.
 */
#include "backends/sdl/ScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

namespace wm {

std::string saveFramebufferPng(GLuint source, int width, int height, const std::filesystem::path& file) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // Rows of four-byte pixels already end on a multiple of 4, so this alignment adds no padding
    // and rows lie exactly `width * 4` bytes apart.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return SDL_GetError();
    // OpenGL's rows run bottom to top; the picture's from the top. Alpha is made opaque.
    auto row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // SDL may pad its rows, so the target steps by `pitch` while the source steps by `row`.
        // With height 3, y = 0 takes source row 2.
        auto* to = static_cast<unsigned char*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        std::memcpy(to, pixels.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
        for (std::size_t x = 3; x < row; x += 4) to[x] = 255;
    }
    if (file.has_parent_path()) {
        // A failure here is not reported by itself; saving into the absent folder then fails and
        // gives the error.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    std::string error;
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return error;
}

std::filesystem::path newScreenshotFile(const std::filesystem::path& folder, const std::string& stamp) {
    std::filesystem::path file = folder / ("screenshot-" + stamp + ".png");
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / ("screenshot-" + stamp + "-" + std::to_string(n) + ".png");
    return file;
}

} // namespace wm
