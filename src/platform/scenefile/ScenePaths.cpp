/*
 * Tests names and paths purely as text, without touching the file system.
 */
#include "platform/scenefile/ScenePaths.h"

namespace wm {

namespace {
// Finds ".." anywhere, not just as a whole path part, so "a..b" is refused too.
bool climbsOut(std::string_view path) {
    return path.find('\\') != std::string_view::npos || path.find("..") != std::string_view::npos;
}
} // namespace

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && !climbsOut(name);
}

bool isSceneName(std::string_view name) { return isPlainFileName(name); }

bool isAssetPath(std::string_view path) { return !path.empty() && path.front() != '/' && !climbsOut(path); }

bool isPrefabPath(std::string_view path) { return isAssetPath(path); }

} // namespace wm
