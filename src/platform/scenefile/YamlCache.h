#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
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
// Files can be read ahead (the scenes a player goes to next, while the menus play), on a
// worker thread or, where there are no threads (the browser build), one file at a time
// on the caller's thread. The worker touches nothing of the cache: what it parsed is
// taken in by the first read after it has finished, and a read never waits for it. A
// file that could not be read ahead is left to a later read, which reports its fault as
// usual.
class YamlCache {
public:
    // Which further files a document leads to (the prefabs it places).
    using FollowUps = std::function<std::vector<std::filesystem::path>(const YamlNode& document)>;

    enum class ReadAhead {
        OnWorker, // a thread reads them all
        InSteps,  // each continueReadingAhead reads the next one
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr ReadAhead kPlatformReadAhead = ReadAhead::InSteps;
#else
    static constexpr ReadAhead kPlatformReadAhead = ReadAhead::OnWorker;
#endif

    explicit YamlCache(ReadAhead readAhead = kPlatformReadAhead) : readAheadMode_(readAhead) {}
    ~YamlCache();
    YamlCache(const YamlCache&) = delete;
    YamlCache& operator=(const YamlCache&) = delete;

    // The single document of the file, as readYamlFile reads it (faults and messages
    // alike), parsed again only when the file changed.
    [[nodiscard]] YamlDocument read(const std::filesystem::path& path, const std::string& shownName);

    // Starts reading `paths`, and the files their documents lead to, unless a reading
    // ahead is still under way. On a worker, `followUps` runs there.
    void readAhead(std::vector<std::filesystem::path> paths, FollowUps followUps);
    // In steps: reads the next file of a reading ahead and takes it in (call it when a
    // moment's work does no harm, once a frame say). On a worker: nothing.
    void continueReadingAhead();
    // Waits for a reading ahead to end (or reads the rest of it) and takes in what it read.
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

    // The files of one reading ahead still to read, and what it read so far.
    class Reading {
    public:
        Reading(std::vector<std::filesystem::path> paths, FollowUps followUps);
        // Reads the next file; false once none is left.
        bool step();
        [[nodiscard]] Entries takeRead() { return std::exchange(read_, {}); }

    private:
        std::vector<std::filesystem::path> paths_;
        std::set<std::filesystem::path> seen_;
        FollowUps followUps_;
        Entries read_;
    };

    [[nodiscard]] static bool stampOf(const std::filesystem::path& path, Stamp& stamp);
    void takeIn(Entries read);
    void takeInWhenDone();

    ReadAhead readAheadMode_;
    Entries entries_;
    std::size_t parses_ = 0;
    std::future<Entries> ahead_;     // on a worker
    std::optional<Reading> stepped_; // in steps
};

} // namespace wm
