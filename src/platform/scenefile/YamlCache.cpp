#include "platform/scenefile/YamlCache.h"

#include <chrono>
#include <system_error>
#include <utility>

namespace wm {

YamlCache::~YamlCache() {
    if (ahead_.valid()) ahead_.wait();
}

bool YamlCache::stampOf(const std::filesystem::path& path, Stamp& stamp) {
    std::error_code timeError, sizeError;
    stamp = {std::filesystem::last_write_time(path, timeError), std::filesystem::file_size(path, sizeError)};
    return !timeError && !sizeError;
}

YamlDocument YamlCache::read(const std::filesystem::path& path, const std::string& shownName) {
    takeInWhenDone();
    Stamp stamp{};
    bool known = stampOf(path, stamp);
    if (auto it = entries_.find(path); it != entries_.end()) {
        if (known && it->second.stamp == stamp) return it->second.document;
        entries_.erase(it);
    }
    YamlDocument document = readYamlFile(path, shownName);
    ++parses_;
    // A file whose stamp cannot be read is parsed every time rather than trusted.
    if (known) entries_.emplace(path, Entry{stamp, document});
    return document;
}

void YamlCache::readAhead(std::vector<std::filesystem::path> paths, FollowUps followUps) {
    if (ahead_.valid() || stepped_) return;
    Reading reading(std::move(paths), std::move(followUps));
    if (readAheadMode_ == ReadAhead::InSteps) {
        stepped_.emplace(std::move(reading));
        return;
    }
    // The worker has only its own list, the files and the library's parser.
    ahead_ = std::async(std::launch::async, [reading = std::move(reading)]() mutable {
        while (reading.step()) {}
        return reading.takeRead();
    });
}

void YamlCache::continueReadingAhead() {
    if (!stepped_) return;
    bool more = stepped_->step();
    takeIn(stepped_->takeRead());
    if (!more) stepped_.reset();
}

void YamlCache::finishReadingAhead() {
    if (ahead_.valid()) takeIn(ahead_.get());
    while (stepped_) continueReadingAhead();
}

YamlCache::Reading::Reading(std::vector<std::filesystem::path> paths, FollowUps followUps)
    : paths_(std::move(paths)), seen_(paths_.begin(), paths_.end()), followUps_(std::move(followUps)) {}

bool YamlCache::Reading::step() {
    if (paths_.empty()) return false;
    std::filesystem::path path = std::move(paths_.back());
    paths_.pop_back();
    Stamp stamp{};
    if (!stampOf(path, stamp)) return !paths_.empty();
    try {
        YamlDocument document = readYamlFile(path, path.string());
        for (auto& next : followUps_(*document))
            if (seen_.insert(next).second) paths_.push_back(std::move(next));
        read_.emplace(std::move(path), Entry{stamp, std::move(document)});
    } catch (const std::exception&) {
        // Left for the read that needs it, which reports the fault where it belongs.
    }
    return !paths_.empty();
}

// What the main thread parsed meanwhile stays; the worker's documents join the rest.
void YamlCache::takeIn(Entries read) {
    parses_ += read.size();
    for (auto& [path, entry] : read) entries_.emplace(path, std::move(entry));
}

void YamlCache::takeInWhenDone() {
    if (ahead_.valid() && ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) takeIn(ahead_.get());
}

} // namespace wm
