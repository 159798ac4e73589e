#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>

namespace wm {

// Saves what framebuffer `source` (0: the window's) holds, `width` x `height` pixels, as
// a PNG. An empty string on success, else what went wrong.
[[nodiscard]] std::string saveFramebufferPng(GLuint source, int width, int height, const std::filesystem::path& file);

// A file in `folder` for a new picture named after `stamp` (the time it is taken):
// "screenshot-STAMP.png", or with "-2", "-3", ... before ".png" when pictures of that
// name are there already, so that no picture replaces another.
[[nodiscard]] std::filesystem::path newScreenshotFile(const std::filesystem::path& folder, const std::string& stamp);

} // namespace wm
