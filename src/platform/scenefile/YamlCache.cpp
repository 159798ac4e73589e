#include "platform/scenefile/YamlCache.h"

#include <system_error>

#include "platform/scenefile/YamlFile.h"

namespace wm {

YAML::Node YamlCache::read(const std::filesystem::path& path, const std::string& shownName) {
    std::error_code timeError, sizeError;
    Stamp stamp{std::filesystem::last_write_time(path, timeError), std::filesystem::file_size(path, sizeError)};
    bool known = !timeError && !sizeError;
    if (auto it = entries_.find(path); it != entries_.end()) {
        if (known && it->second.stamp == stamp) return it->second.document;
        entries_.erase(it);
    }
    YAML::Node document = readYamlFile(path, shownName);
    ++parses_;
    // A file whose stamp cannot be read is parsed every time rather than trusted.
    if (known) entries_.emplace(path, Entry{stamp, document});
    return document;
}

} // namespace wm
