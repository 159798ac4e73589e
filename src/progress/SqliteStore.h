#pragma once

#include "platform/core/MemoryStore.h"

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
// or power loss the file holds the old or the new state), and is the call that makes
// progress durable at once: the game makes it when a level ends and after every
// purchase and reward. The engine also calls flush on every scene change, on quit and
// when the app goes to the background, and `maybeFlush(now)` every frame, which
// flushes once the store has been dirty for `flushInterval` seconds (default 3).
//
// Never throws and never crashes the game over its file, and throws away as little
// of it as it can:
// - a row that is not one this game writes (an unknown kind, a value of another
//   kind, a number out of its kind's range) is skipped with one line on the
//   diagnostics stream; the rest of the file is used, and the row stays in it;
// - a file that is not a database, is corrupt, or holds another schema is renamed
//   to `progress.sqlite3.corrupt-YYYYMMDD-HHMMSS` (then `-2`, `-3`, ... if taken),
//   one line goes to the diagnostics stream, and the store starts empty (every read
//   yields its default) with a fresh file;
// - a file of a newer game (a higher schema version) and a file this store may not
//   write (a read-only place, a lock) are left untouched: the store reads what it
//   can of them and works in memory only, saying so in one line;
// - a file that cannot be opened for writing for want of room (a full disk: SQLite
//   cannot make the index of its log) is read the same way, and each flush tries to
//   open it again: once there is room, what changed since is saved;
// - when the folder or the file cannot be opened at all, the store works in memory
//   only from defaults, with one line of diagnostics;
// - a failed flush writes one line of diagnostics (again only when the error
//   changes), keeps the values in memory and dirty, and the next flush retries.
// The destructor flushes; what still cannot be saved then is named, key by key with
// its value, in one line.
class SqliteStore final : public MemoryStore {
public:
    static constexpr const char* kFileName = "progress.sqlite3";
    static constexpr double kDefaultFlushInterval = 3.0;

    // Keys and values read from a file, in table order.
    using Rows = std::vector<std::pair<std::string, StoredValue>>;

    // What reading a progress file gives.
    struct FileContents {
        enum class Status {
            Read,       // `rows` holds every usable row
            Broken,     // not a database, corrupt, or not a Wildmane progress database
            Unreadable, // cannot be opened or read (missing, no permission, locked, I/O error)
        };
        Status status = Status::Read;
        std::string reason; // why it is broken or unreadable (quoting the file, escaped); empty when read
        Rows rows;
        std::vector<std::string> skipped; // each row left out: its key and what is wrong with it
    };

    // Reads a progress file as the store does, without ever writing it, moving it or
    // checkpointing its log: the store's own way to read files it may not write, and a
    // way for tools and fuzzers to reach the reading code on its own. A file of this or
    // a newer schema version is read; each row that is skipped gets one line on
    // `diagnostics`. In a folder it cannot write, a file whose log is empty is read as
    // an immutable file.
    [[nodiscard]] static FileContents readFile(const std::filesystem::path& file, std::ostream& diagnostics);

    // Opens (creating folder and file if needed) `folder/progress.sqlite3`. Never
    // returns null. `diagnostics` must outlive the store.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& folder,
                                             std::ostream& diagnostics = std::cerr);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Writes every dirty key (and a pending clear) in one transaction: progress is
    // durable when it returns successfully. On failure the values stay in memory and
    // dirty.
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
    // False when the file cannot be written: the store then works in memory only.
    [[nodiscard]] bool isPersistent() const noexcept { return db_ != nullptr; }
    // Where a corrupt file was moved on open, if it was.
    [[nodiscard]] const std::optional<std::filesystem::path>& movedAside() const noexcept { return movedAside_; }
    // Whether the most recent flush that had something to write succeeded.
    [[nodiscard]] bool lastFlushSucceeded() const noexcept { return lastError_.empty(); }
    // How many flush transactions have been committed since the store was opened.
    [[nodiscard]] std::uint64_t committedFlushes() const noexcept { return committedFlushes_; }

private:
    explicit SqliteStore(std::filesystem::path path, std::ostream& diagnostics);

    enum class OpenStatus { Ok, Corrupt, Newer, Unavailable };
    struct OpenResult {
        OpenStatus status = OpenStatus::Ok;
        std::string reason;
        int code = 0; // SQLite's result code of the failure, 0 when there is none
        [[nodiscard]] bool ok() const noexcept { return status == OpenStatus::Ok; }
    };
    // Whether openDatabase reads the file into memory, or only makes it ready to write again
    // (the values read from it are in memory already).
    enum class Opening { ReadIntoMemory, ForWritingAgain };

    void start();
    // Opens the file and reads it into memory (or, for writing again, checks that it is the
    // file it was), or says why it cannot be used (and closes it).
    OpenResult openDatabase(Opening opening = Opening::ReadIntoMemory);
    // The steps of openDatabase, in order.
    OpenResult openFile(Opening opening);
    OpenResult checkItIsOurs(bool& fresh);
    OpenResult checkWritable();
    OpenResult makeDurable();
    OpenResult checkIntegrity();
    OpenResult createSchema();
    OpenResult readRows(Rows& rows, std::vector<std::string>& skipped);
    OpenResult prepareStatements();
    // Whether closing the connection leaves the write-ahead log alone (neither
    // checkpointed into the file nor deleted).
    void keepLogOnClose(bool keep) noexcept;
    // An SQLite error: a broken file when the code says so, else the file is unavailable.
    [[nodiscard]] static OpenResult failure(int rc, std::string reason);
    [[nodiscard]] OpenResult failure(int rc) const;
    [[nodiscard]] static OpenResult badFile(std::string reason);
    void closeDatabase() noexcept;
    bool moveAside(const std::string& reason);
    // Plays from what can be read of a file this store must not write, in memory only;
    // `untilItCanBeWritten`: the file is written again once it can be (a full disk).
    void playFromFileInMemory(const std::string& why, bool untilItCanBeWritten);
    // A file played from for want of room: true once it is open for writing again.
    bool writeAgainWhenPossible();
    void restoreRows(Rows& rows);
    // The steps of a flush's transaction; each false with `error` set when it fails.
    bool writeDirty(std::string& error);
    bool upsertDirty(std::string& error);
    // Runs a statement that returns no rows once, and makes it ready to run again.
    bool runOnce(sqlite3_stmt* statement, std::string& error);
    void reportFlushError(const std::string& error);
    // Names every value that is still unsaved, at the end of the store's life.
    void reportUnsaved();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    double flushInterval_ = kDefaultFlushInterval;
    std::optional<double> unsavedSince_;
    std::optional<std::filesystem::path> movedAside_;
    std::string lastError_;          // of the last failed flush; empty after a success
    bool writeWhenPossible_ = false; // played from the file for want of room: open it again to save
    std::uint64_t committedFlushes_ = 0;
};

} // namespace wm
