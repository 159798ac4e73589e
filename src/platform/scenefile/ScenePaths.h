#pragma once

#include <string_view>

namespace wm {

// Names that scene files and callers hand the loader may only pick files inside the
// scenes folder.

// A plain file name, of a file right inside one folder: not empty, without '/', '\' or
// "..". Names of other files that scenes give (sounds) are held to it too.
[[nodiscard]] bool isPlainFileName(std::string_view name);

// A scene name is a plain file name.
[[nodiscard]] bool isSceneName(std::string_view name);

// A prefab path is relative to the scenes folder and may name subfolders
// ("prefabs/Tree.yaml"): not empty, no leading '/', no '\' and no "..".
[[nodiscard]] bool isPrefabPath(std::string_view path);

} // namespace wm
