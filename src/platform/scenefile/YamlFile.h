#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenefile/YamlNode.h"

namespace wm {

// Reading helpers for the scene loader's YAML files. Every fault throws SceneFileError
// with the file name and position.

// A parsed file's document, shared by every load that reads it and never changed.
using YamlDocument = std::shared_ptr<const YamlNode>;

// The single document of a file. A file that cannot be read, is empty, is not YAML or
// holds more than one document is a fault.
[[nodiscard]] YamlDocument readYamlFile(const std::filesystem::path& path, const std::string& shownName);

// A node as messages name it: "a map", "a list", "'text'" or "nothing".
[[nodiscard]] std::string describeNode(const YamlNode& node);

// One key of a YAML map with its value, which lives in the document. A key without a
// value (`key:`) has a null value whose position is the key's.
struct MapEntry {
    std::string key;
    YAML::Mark keyMark;
    const YamlNode& value;
    [[nodiscard]] YAML::Mark valueMark() const;
};

// The entries of a map in file order. A fault when `node` is not a map ("`what` must be
// a map"), a key is not text, or a key is given twice.
[[nodiscard]] std::vector<MapEntry> readMap(const YamlNode& node, const std::string& file, std::string_view what);

// A fault for the first entry whose key is not one of `allowed`, naming the closest one.
void rejectUnknownKeys(const std::vector<MapEntry>& entries, const std::string& file,
                       std::initializer_list<std::string_view> allowed);

// The entry of `key`, or nullptr.
[[nodiscard]] const MapEntry* findEntry(const std::vector<MapEntry>& entries, std::string_view key);

// Every scene, prefab and build file starts with the version of the file format it is
// written in, `format: 1`: a fault when `entries` lack it or name another version.
inline constexpr int kSceneFileFormat = 1;
inline constexpr std::string_view kFormatKey = "format";
void checkFormat(const std::vector<MapEntry>& entries, const YamlNode& root, const std::string& file);

// The text of a scalar value; a fault when it is missing, a list or a map.
[[nodiscard]] std::string readText(const MapEntry& entry, const std::string& file);

} // namespace wm
