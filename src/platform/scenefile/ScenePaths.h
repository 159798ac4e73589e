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

// A path of a file under one folder that may name subfolders ("prefabs/Tree.yaml",
// "bark/birch.png"): not empty, no leading '/', no '\' and no "..". Texture names are
// held to it, under the textures folder.
[[nodiscard]] bool isAssetPath(std::string_view path);

// A prefab path is an asset path relative to the scenes folder.
[[nodiscard]] bool isPrefabPath(std::string_view path);

} // namespace wm
