#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include <yaml-cpp/yaml.h>

namespace wm {

// The scene files parsed so far in a run, by path, so that a prefab placed in every
// scene, or a scene loaded again, is parsed once. A file whose size or modification
// time has changed since it was parsed is read again, so an edited file is never
// served stale; a file that cannot be read or parsed is not kept.
//
// The documents are shared with every caller: they read them and never change them.
class YamlCache {
public:
    // The single document of the file, as readYamlFile reads it (faults and messages
    // alike), parsed again only when the file changed.
    [[nodiscard]] YAML::Node read(const std::filesystem::path& path, const std::string& shownName);

    // How many times a file was parsed (not served from the cache).
    [[nodiscard]] std::size_t parses() const { return parses_; }

private:
    struct Stamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        YAML::Node document;
    };

    std::map<std::filesystem::path, Entry> entries_;
    std::size_t parses_ = 0;
};

} // namespace wm
