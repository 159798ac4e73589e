/*
 * Holds saved values in a hash map and tracks which of them still need to be made permanent. A
 * setter goes through slot, which finds or creates the entry, then compares with what is held and
 * reaches markDirty only if something changed. dirtyCount_ always equals the number of entries
 * whose mark is set, so code that sets, clears or drops a mark has to adjust it too. clear and
 * restore change entries without going through the setters, and markAllClean ends the cycle by
 * resetting both the marks and the pending clear.
 */
#include "platform/core/MemoryStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/Format.h"
#include "platform/NumberText.h"

namespace wm {

namespace {

// A saved text as messages quote it: in double quotes, with quotes and backslashes escaped
// and anything that could end the line or drive a terminal escaped too.
std::string quoted(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // The backslash is escaped too, so a text that ends in one cannot seem to escape the
        // closing quote.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return '"' + escapeControls(out) + '"';
}

} // namespace

// V is the kind to store and A what it is built from, so a text is constructed from a string_view
// directly inside the entry. A new entry starts clean: the caller's markDirty then sees the change
// from clean to dirty and counts it once.
template <class V, class A>
MemoryStore::Entry& MemoryStore::slot(std::string_view key, const A& initial, bool& created) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        created = false;
        return it->second;
    }
    created = true;
    return entries_.emplace(std::string(key), Entry{StoredValue(std::in_place_type<V>, initial), false}).first->second;
}

void MemoryStore::markDirty(Entry& entry) noexcept {
    // Three changes to one key between flushes add one to the count, not three.
    if (!entry.dirty) {
        entry.dirty = true;
        ++dirtyCount_;
    }
}

int MemoryStore::getInt(std::string_view key, int fallback) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return fallback;
    }
    const int* value = std::get_if<int>(&it->second.value);
    return value ? *value : fallback;
}

void MemoryStore::setInt(std::string_view key, int value) {
    bool created = false;
    Entry& entry = slot<int>(key, value, created);
    // A created entry already holds the value, so comparing it would find no change and return
    // before markDirty. Setting 0 on an absent key must still make it dirty.
    if (!created) {
        if (int* held = std::get_if<int>(&entry.value)) {
            if (*held == value) {
                return;
            }
            *held = value;
        } else {
            // A change of kind counts as a change even when the numbers agree, such as int 1 over
            // float 1.0.
            entry.value.emplace<int>(value);
        }
    }
    markDirty(entry);
}

float MemoryStore::getFloat(std::string_view key, float fallback) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return fallback;
    }
    const float* value = std::get_if<float>(&it->second.value);
    return value ? *value : fallback;
}

void MemoryStore::setFloat(std::string_view key, float value) {
    // Checked before slot, which would otherwise create the key with the refused number in it.
    if (!std::isfinite(value)) {
        const auto it = entries_.find(key);
        diagnostics_ << "wildmane: refused to store " << describeValue(value) << " under " << quoted(std::string(key))
                     << " (only finite numbers are saved); keeping "
                     << (it == entries_.end() ? std::string("no value") : describeValue(it->second.value)) << std::endl;
        return;
    }
    bool created = false;
    Entry& entry = slot<float>(key, value, created);
    if (!created) {
        if (float* held = std::get_if<float>(&entry.value)) {
            // Bit for bit, so that -0.0 over 0.0 still counts as a change.
            if (std::memcmp(held, &value, sizeof value) == 0) {
                return;
            }
            *held = value;
        } else {
            entry.value.emplace<float>(value);
        }
    }
    markDirty(entry);
}

std::string MemoryStore::getText(std::string_view key, std::string_view fallback) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::string(fallback);
    }
    const std::string* value = std::get_if<std::string>(&it->second.value);
    return value ? *value : std::string(fallback);
}

void MemoryStore::setText(std::string_view key, std::string_view value) {
    bool created = false;
    Entry& entry = slot<std::string>(key, value, created);
    if (!created) {
        if (std::string* held = std::get_if<std::string>(&entry.value)) {
            if (*held == value) {
                return;
            }
            held->assign(value); // reuses the buffer when it is large enough
        } else {
            entry.value.emplace<std::string>(value);
        }
    }
    markDirty(entry);
}

void MemoryStore::flush() { markAllClean(); }

std::optional<StoredValue> MemoryStore::find(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    // Returns a copy, so later writes or a clear do not affect what the caller holds.
    return it->second.value;
}

std::vector<std::string> MemoryStore::keys() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) {
        names.push_back(key);
    }
    // The hash map has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void MemoryStore::clear() {
    entries_.clear();
    dirtyCount_ = 0;
    // Set even if the store was already empty, so hasUnsavedChanges is true after a clear although
    // no entry is dirty.
    clearPending_ = true;
}

void MemoryStore::restore(std::string key, StoredValue value) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        // The overwritten entry may carry a mark that was counted; without this step the count
        // would stay one too high.
        if (it->second.dirty) {
            --dirtyCount_;
        }
        it->second = Entry{std::move(value), false};
        return;
    }
    entries_.emplace(std::move(key), Entry{std::move(value), false});
}

void MemoryStore::markAllClean() noexcept {
    // With a count of 0 no entry is marked and the walk can be skipped. The pending clear is reset
    // regardless, since clear itself leaves the count at 0.
    if (dirtyCount_ != 0) {
        for (auto& [key, entry] : entries_) {
            entry.dirty = false;
        }
    }
    dirtyCount_ = 0;
    clearPending_ = false;
}

std::string describeValue(const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return shortestNumberText(*f);
    // Only text remains here; a further kind in StoredValue would make std::get throw.
    return quoted(std::get<std::string>(value));
}

} // namespace wm
