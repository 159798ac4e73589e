#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>

namespace wm {

// Saves what framebuffer `source` (0: the window's) holds, `width` x `height` pixels, as
// a PNG. An empty string on success, else what went wrong.
[[nodiscard]] std::string saveFramebufferPng(GLuint source, int width, int height, const std::filesystem::path& file);

} // namespace wm
