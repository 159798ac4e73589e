#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/scenefile/YamlFile.h"

namespace wm {

// The scene files parsed so far in a run, by path, so that a prefab placed in every
// scene, or a scene loaded again, is parsed once. A file whose size or modification
// time has changed since it was parsed is read again, so an edited file is never
// served stale; a file that cannot be read or parsed is not kept.
//
// The documents are shared with every caller: they read them and never change them.
//
// Files can be read ahead on a worker thread (the scenes a player goes to next, while
// the menus play). The worker touches nothing of the cache: what it parsed is taken in
// by the first read after it has finished, and a read never waits for it. A file the
// worker could not read is left to a later read, which reports its fault as usual.
class YamlCache {
public:
    // Which further files a document leads to (the prefabs it places).
    using FollowUps = std::function<std::vector<std::filesystem::path>(const YamlNode& document)>;

    ~YamlCache();

    // The single document of the file, as readYamlFile reads it (faults and messages
    // alike), parsed again only when the file changed.
    [[nodiscard]] YamlDocument read(const std::filesystem::path& path, const std::string& shownName);

    // Starts reading `paths`, and the files their documents lead to, on a worker thread,
    // unless a reading ahead is still under way. `followUps` runs on the worker.
    void readAhead(std::vector<std::filesystem::path> paths, FollowUps followUps);
    // Waits for a reading ahead to end and takes in what it read.
    void finishReadingAhead();

    // How many times a file was parsed (not served from the cache).
    [[nodiscard]] std::size_t parses() const { return parses_; }

private:
    struct Stamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        YamlDocument document;
    };
    using Entries = std::map<std::filesystem::path, Entry>;

    [[nodiscard]] static bool stampOf(const std::filesystem::path& path, Stamp& stamp);
    [[nodiscard]] static Entries readAll(std::vector<std::filesystem::path> paths, const FollowUps& followUps);
    void takeIn(Entries read);
    void takeInWhenDone();

    Entries entries_;
    std::size_t parses_ = 0;
    std::future<Entries> ahead_;
};

} // namespace wm
