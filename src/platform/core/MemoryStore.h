#pragma once

#include "platform/core/Store.h"

#include <cstddef>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace wm {

// The saved progress store held in memory: the store of tests and the playtest
// runner, and the in-memory half of SqliteStore (which derives from it).
//
// Writes are one hash lookup with the key as a string_view (no std::string is made
// for a key that exists) plus an assignment; writing a text reuses the stored
// string's buffer when it fits. Reading a key of another kind yields the fallback;
// writing a key with another kind replaces both value and kind. A float that is not
// finite (NaN, infinity) is refused with one line on the diagnostics stream and the
// key keeps what it held: no reader can use such a number, and it cannot be saved.
//
// Every entry carries a dirty mark: set when a write creates a key or changes its
// value (a write of the identical value, bit for bit, changes nothing), cleared by
// `flush` (here, nothing more has to happen to make the contents "permanent").
// Derived stores use the marks to write only what changed.
class MemoryStore : public Store {
public:
    // `diagnostics` receives one line per refused write; it must outlive the store.
    explicit MemoryStore(std::ostream& diagnostics = std::cerr) : diagnostics_(diagnostics) {}
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const override;
    void setInt(std::string_view key, int value) override;

    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0.0f) const override;
    void setFloat(std::string_view key, float value) override;

    [[nodiscard]] std::string getText(std::string_view key, std::string_view fallback = {}) const override;
    void setText(std::string_view key, std::string_view value) override;

    // Marks everything clean: memory is as permanent as this store gets.
    void flush() override;

    [[nodiscard]] std::optional<StoredValue> find(std::string_view key) const override;
    [[nodiscard]] std::vector<std::string> keys() const override;
    void clear() override;

    // How many keys the store holds.
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    // How many keys were created or changed since the last flush.
    [[nodiscard]] std::size_t dirtyCount() const noexcept { return dirtyCount_; }
    // True when a flush has something to do: dirty keys, or a clear() not yet flushed.
    [[nodiscard]] bool hasUnsavedChanges() const noexcept { return dirtyCount_ != 0 || clearPending_; }

protected:
    [[nodiscard]] std::ostream& diagnostics() const noexcept { return diagnostics_; }

    // Puts a value read back from permanent storage in place, clean.
    void restore(std::string key, StoredValue value);

    // Calls fn(const std::string& key, const StoredValue& value) for every dirty entry.
    // The references stay valid until the next write or clear.
    template <class Fn> void forEachDirty(Fn&& fn) const {
        if (dirtyCount_ == 0) {
            return;
        }
        for (const auto& [key, entry] : entries_) {
            if (entry.dirty) {
                fn(key, entry.value);
            }
        }
    }

    // True when clear() was called since the last markAllClean(): permanent storage
    // must drop every key it holds before the dirty ones are written.
    [[nodiscard]] bool clearPending() const noexcept { return clearPending_; }

    // Called once the dirty entries (and a pending clear) are permanent.
    void markAllClean() noexcept;

private:
    struct Entry {
        StoredValue value;
        bool dirty = false;
    };

    // Transparent hash and equality: lookups take the string_view as it is.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    // The entry of `key`, created (holding `initial`) if absent; `created` tells which.
    template <class V, class A> Entry& slot(std::string_view key, const A& initial, bool& created);
    void markDirty(Entry& entry) noexcept;

    std::ostream& diagnostics_;
    Map entries_;
    std::size_t dirtyCount_ = 0;
    bool clearPending_ = false;
};

// A value as diagnostics show it: an integer in decimal, a float in its shortest exact
// form, a text in double quotes with `"`, `\` and control characters escaped.
[[nodiscard]] std::string describeValue(const StoredValue& value);

} // namespace wm
