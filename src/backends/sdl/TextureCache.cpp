/*
 * Loads named image files into GL textures and keeps the outcome for each name as long as the
 * cache lives. A lookup resolves the name to a file, decodes it with SDL_image and passes the
 * surface to upload, which touches no cache state and so also serves text. Uploading and
 * destruction need a current GL context.
 */
#include "backends/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Services.h"
#include "platform/scenefile/ScenePaths.h"

namespace wm {

TextureCache::~TextureCache() {
    for (auto& [name, t] : textures_)
        if (t.id) glDeleteTextures(1, &t.id);
}

std::optional<std::filesystem::path> textureFileFor(const std::filesystem::path& folder, std::string_view name) {
    if (!isAssetPath(name)) return std::nullopt;
    std::filesystem::path file = folder / std::string(name);
    if (!file.has_extension()) file += ".png";
    return file;
}

const Texture* TextureCache::get(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        Texture t;
        std::optional<std::filesystem::path> file = textureFileFor(folder_, name);
        if (!file) {
            log_.write("texture '" + std::string(name) +
                       "' is not a path inside the textures folder (no leading '/', no '..', no '\\'); it is not "
                       "loaded");
        } else if (SDL_Surface* surface = IMG_Load(file->string().c_str())) {
            t = upload(surface, true);
            SDL_FreeSurface(surface);
        } else {
            log_.write("texture '" + std::string(name) + "' cannot be loaded from " + file->string() + ": " +
                       IMG_GetError());
        }
        // Failures are stored as well, with id 0, so a bad name is neither reopened nor logged
        // again.
        it = textures_.emplace(std::string(name), t).first;
    }
    return it->second.id ? &it->second : nullptr;
}

Texture TextureCache::upload(SDL_Surface* surface, bool mipmaps) {
    // On little-endian machines this format holds the bytes in the order R, G, B, A, which is what
    // GL_RGBA with GL_UNSIGNED_BYTE reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return {};
    Texture t{0, rgba->w, rgba->h};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Surface rows may be padded. GL counts the row length in pixels, so a pitch of 1024 bytes
    // gives 256.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    // The row length is context state; left in place it would skew later uploads of other widths.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Mipmapped textures tile; the others clamp, so filtering at an edge does not mix in the
    // opposite side.
    GLint wrap = mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SDL_FreeSurface(rgba);
    return t;
}

} // namespace wm
