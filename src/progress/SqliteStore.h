#pragma once

#include "progress/MemoryStore.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace wm {

// The desktop saved progress store: an SQLite database `progress.sqlite3` in a
// folder that the caller passes in (the app's data folder; this class knows
// nothing of SDL).
//
// All contents live in memory (the MemoryStore it derives from), so reads and
// writes cost what they cost there; each write marks its key dirty. `flush` writes
// the dirty keys in ONE transaction (WAL journal, synchronous=FULL: after a crash
// or power loss the file holds the old or the new state). The engine calls flush on
// the explicit request, on every scene change, on quit and when the app goes to
// the background, and `maybeFlush(now)` every frame, which flushes once the store
// has been dirty for `flushInterval` seconds (default 3).
//
// Never throws and never crashes the game over its file:
// - a file that is not a database, is corrupt, or holds another schema is renamed
//   to `progress.sqlite3.corrupt-YYYYMMDD-HHMMSS` (then `-2`, `-3`, ... if taken),
//   one line goes to the diagnostics stream, and the store starts empty (every read
//   yields its default) with a fresh file;
// - a file that cannot be opened at all (folder not writable, locked) leaves the
//   store working in memory only, with one line of diagnostics;
// - a failed flush writes one line of diagnostics (again only when the error
//   changes), keeps the values in memory and dirty, and the next flush retries.
// The destructor flushes.
//
// Schema (user_version 1, application_id 'WmPg'):
//   CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL,
//                         kind INTEGER NOT NULL,   -- 0 int, 1 float, 2 text
//                         value NOT NULL) WITHOUT ROWID
// Integers are stored as INTEGER, floats as REAL (exact for every float), texts as
// TEXT. Only prepared statements touch it; no SQL is built from key text.
class SqliteStore final : public MemoryStore {
public:
    static constexpr const char* kFileName = "progress.sqlite3";
    static constexpr double kDefaultFlushInterval = 3.0;

    // Opens (creating folder and file if needed) `folder/progress.sqlite3`. Never
    // returns null. `diagnostics` must outlive the store.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& folder,
                                             std::ostream& diagnostics = std::cerr);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Writes every dirty key (and a pending clear) in one transaction. On failure
    // the values stay in memory and dirty.
    void flush() override;

    // To be called every frame with a monotonic REAL time in seconds (not game time,
    // which stands still at time scale 0): flushes when there are unsaved changes
    // that are `flushInterval` seconds old, so at most one flush per interval even
    // when a key is written every frame. Failed flushes are retried one interval later.
    void maybeFlush(double nowSeconds);
    void setFlushInterval(double seconds) noexcept { flushInterval_ = seconds; }
    [[nodiscard]] double flushInterval() const noexcept { return flushInterval_; }

    // The database file.
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    // False when the file could not be opened: the store then works in memory only.
    [[nodiscard]] bool isPersistent() const noexcept { return db_ != nullptr; }
    // Where a corrupt file was moved on open, if it was.
    [[nodiscard]] const std::optional<std::filesystem::path>& movedAside() const noexcept { return movedAside_; }
    // Whether the most recent flush that had something to write succeeded.
    [[nodiscard]] bool lastFlushSucceeded() const noexcept { return lastError_.empty(); }
    // How many flush transactions have been committed since the store was opened.
    [[nodiscard]] std::uint64_t committedFlushes() const noexcept { return committedFlushes_; }

private:
    explicit SqliteStore(std::filesystem::path path, std::ostream& diagnostics);

    enum class OpenStatus { Ok, Corrupt, Unavailable };
    struct OpenResult {
        OpenStatus status = OpenStatus::Ok;
        std::string reason;
        [[nodiscard]] bool ok() const noexcept { return status == OpenStatus::Ok; }
    };
    // Keys and values read from the file, in table order.
    using Rows = std::vector<std::pair<std::string, StoredValue>>;

    void start();
    // Opens the file and reads it into memory, or says why it cannot be used (and closes it).
    OpenResult openDatabase();
    // The steps of openDatabase, in order.
    OpenResult openFile();
    OpenResult makeDurable();
    OpenResult checkIntegrity();
    OpenResult checkItIsOurs();
    OpenResult createSchema();
    OpenResult readRows(Rows& rows);
    OpenResult prepareStatements();
    // Whether closing the connection leaves the write-ahead log on disk.
    void keepLogOnClose(bool keep) noexcept;
    // An SQLite error: a broken file when the code says so, else the file is unavailable.
    [[nodiscard]] static OpenResult failure(int rc, std::string reason);
    [[nodiscard]] OpenResult failure(int rc) const;
    [[nodiscard]] static OpenResult badFile(std::string reason);
    void closeDatabase() noexcept;
    bool moveAside(const std::string& reason);
    // The steps of a flush's transaction; each false with `error` set when it fails.
    bool writeDirty(std::string& error);
    bool upsertDirty(std::string& error);
    // Runs a statement that returns no rows once, and makes it ready to run again.
    bool runOnce(sqlite3_stmt* statement, std::string& error);
    void reportFlushError(const std::string& error);

    std::filesystem::path path_;
    std::ostream& diagnostics_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    double flushInterval_ = kDefaultFlushInterval;
    std::optional<double> unsavedSince_;
    std::optional<std::filesystem::path> movedAside_;
    std::string lastError_; // of the last failed flush; empty after a success
    std::uint64_t committedFlushes_ = 0;
};

} // namespace wm
