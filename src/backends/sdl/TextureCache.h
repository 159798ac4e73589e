#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

struct SDL_Surface;

namespace wm {

class DiagnosticLog;

// The file a texture name picks in `folder`: the name, with ".png" when it has no
// extension; nothing for a name that is not a path inside the folder (isAssetPath).
[[nodiscard]] std::optional<std::filesystem::path> textureFileFor(const std::filesystem::path& folder,
                                                                  std::string_view name);

// A texture on the GPU with its size in pixels.
struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

// Image files that scenes name (MeshRenderer.texture, Image.texture), loaded from the
// assets' textures folder on first use. A name without an extension means a PNG. Only
// names of files inside the folder are opened (isAssetPath). A missing or broken file,
// or a name outside the folder, is reported once and draws as plain colour.
class TextureCache {
public:
    TextureCache(std::filesystem::path folder, DiagnosticLog& log) : folder_(std::move(folder)), log_(log) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a name, or nullptr when there is none.
    [[nodiscard]] const Texture* get(std::string_view name);

    // Uploads a surface of any format as an RGBA texture (smooth, clamped, mipmapped
    // when `mipmaps`).
    [[nodiscard]] static Texture upload(SDL_Surface* surface, bool mipmaps);

private:
    std::filesystem::path folder_;
    DiagnosticLog& log_;
    std::map<std::string, Texture, std::less<>> textures_; // id 0: could not be loaded
};

} // namespace wm
