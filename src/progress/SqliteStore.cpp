#include "progress/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <optional>
#include <ostream>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "platform/NumberText.h"

namespace wm {

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kApplicationId = 0x576D5067; // 'WmPg'

// Kind numbers of the `kind` column: the index of the alternative in StoredValue.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kKindInt, StoredValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindFloat, StoredValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindText, StoredValue>, std::string>);

constexpr const char* kCreateSchema =
    "CREATE TABLE progress("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM progress";
constexpr const char* kUpsert =
    "INSERT INTO progress(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM progress";

// Owns one prepared statement while the database is being opened and checked.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    int prepare(sqlite3* db, const char* sql, unsigned flags = 0) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return sqlite3_prepare_v3(db, sql, -1, flags, &stmt_, nullptr);
    }
    sqlite3_stmt* get() const noexcept { return stmt_; }
    sqlite3_stmt* release() noexcept { return std::exchange(stmt_, nullptr); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Errors of a disk that is full or failing for a while: the file may be written again later.
bool meansNoRoom(int rc) noexcept {
    const int primary = rc & 0xff;
    return primary == SQLITE_IOERR || primary == SQLITE_FULL;
}

// Errors that say "this file is not a usable progress database": move it aside.
// Everything else (cannot open, locked, I/O error, disk full, no memory) says
// nothing about the file, which is then left alone.
bool meansBadFile(int rc) noexcept {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* detail = sqlite3_errmsg(db);
        if (detail != nullptr && text != detail) {
            text += ": ";
            text += detail;
        }
    }
    return text;
}

// Runs a statement that returns at most one row and reads its first column as an
// integer. Returns the SQLite result code.
int queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    Statement stmt;
    int rc = stmt.prepare(db, sql);
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(stmt.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// What a database says about itself: an empty one is new; ours carry our application id
// and a schema version of 1 or more.
struct Identity {
    std::int64_t objects = 0;
    std::int64_t version = 0;
    std::int64_t applicationId = 0;

    [[nodiscard]] bool empty() const noexcept { return objects == 0 && version == 0 && applicationId == 0; }
    [[nodiscard]] bool ours() const noexcept { return applicationId == kApplicationId && version >= 1; }
    [[nodiscard]] std::string notOurs() const {
        return "not a Wildmane progress database (application id " + std::to_string(applicationId) +
               ", schema version " + std::to_string(version) + ")";
    }
};

// Reads the identity; this is also the first read of the file, so a file that is not a
// database fails here.
int identify(sqlite3* db, Identity& identity) {
    int rc = queryInt(db, "SELECT count(*) FROM sqlite_master", identity.objects);
    if (rc == SQLITE_OK) rc = queryInt(db, "PRAGMA user_version", identity.version);
    if (rc == SQLITE_OK) rc = queryInt(db, "PRAGMA application_id", identity.applicationId);
    return rc;
}

// SQLite's quick integrity check: `verdict` is "ok" for a sound file.
int quickCheck(sqlite3* db, std::string& verdict) {
    Statement check;
    if (int rc = check.prepare(db, "PRAGMA quick_check"); rc != SQLITE_OK) {
        return rc;
    }
    if (int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) {
        return rc;
    }
    const unsigned char* text = sqlite3_column_text(check.get(), 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
    return SQLITE_OK;
}

const char* typeName(int type) {
    switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a float";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "a blob";
    default: return "null";
    }
}

std::string columnText(sqlite3_stmt* row, int column) {
    return {reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

// The value of one row of the progress table, or what is wrong with it when it is not
// a row this game writes.
std::optional<StoredValue> valueOf(sqlite3_stmt* row, std::string& wrong) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        wrong = std::string("a kind that is ") + typeName(sqlite3_column_type(row, 1));
        return std::nullopt;
    }
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        const std::int64_t value = sqlite3_column_int64(row, 2);
        if (value >= INT_MIN && value <= INT_MAX) {
            return StoredValue(std::in_place_type<int>, static_cast<int>(value));
        }
        wrong = "integer " + std::to_string(value) + " out of range";
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        const double value = sqlite3_column_double(row, 2);
        if (std::fabs(value) <= FLT_MAX) {
            return StoredValue(std::in_place_type<float>, static_cast<float>(value));
        }
        wrong = "float " + shortestNumberText(value) + " out of range";
    } else if (kind == kKindText && type == SQLITE_TEXT) {
        return StoredValue(std::in_place_type<std::string>, columnText(row, 2));
    } else if (kind == kKindInt || kind == kKindFloat || kind == kKindText) {
        constexpr const char* kKindNames[] = {"integer", "float", "text"};
        wrong = "kind " + std::to_string(kind) + " (" + kKindNames[kind] + ") holding " + typeName(type);
    } else {
        wrong = "unknown kind " + std::to_string(kind);
    }
    return std::nullopt;
}

// Reads every row of the progress table into `rows`; a row that is not one this game
// writes is left out and described in `skipped`. Returns the SQLite result code; an
// SQLITE_ERROR from preparing means the table or its columns are missing.
int readAllRows(sqlite3* db, SqliteStore::Rows& rows, std::vector<std::string>& skipped) {
    Statement select;
    int rc = select.prepare(db, kSelectAll);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
            skipped.push_back(std::string("a row whose key is ") + typeName(sqlite3_column_type(select.get(), 0)));
            continue;
        }
        std::string key = columnText(select.get(), 0);
        std::string wrong;
        if (std::optional<StoredValue> value = valueOf(select.get(), wrong)) {
            rows.emplace_back(std::move(key), std::move(*value));
        } else {
            skipped.push_back(describeValue(key) + " (" + wrong + ")");
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void reportSkipped(const std::filesystem::path& file, const std::vector<std::string>& skipped,
                   std::ostream& diagnostics) {
    for (const std::string& what : skipped) {
        diagnostics << "wildmane: saved progress " << file << ": skipped " << what << "; using the rest of the file"
                    << std::endl;
    }
}

// A URI naming `file` that SQLite opens read-only as a file nothing changes: no locks,
// no log, no shared-memory index. Every byte of the path outside the unreserved
// characters is percent-encoded, so that no part of it reads as a URI parameter.
std::string immutableUri(const std::filesystem::path& file) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    return uri + "?immutable=1";
}

// True when the file's write-ahead log holds something (or cannot be looked at): then
// only a reader that goes through the log sees the file's latest state.
bool logMayHoldFrames(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code ec;
    const auto size = std::filesystem::file_size(log, ec);
    if (ec) {
        return std::filesystem::exists(log, ec) || ec;
    }
    return size != 0;
}

// One read-only pass over a file: through SQLite's ordinary locking and log, or as an
// immutable file. `failedWith` is the SQLite code of a failure, SQLITE_OK otherwise.
SqliteStore::FileContents readOnce(const std::filesystem::path& file, bool immutable, int& failedWith) {
    using Status = SqliteStore::FileContents::Status;
    SqliteStore::FileContents contents;
    sqlite3* db = nullptr;
    const std::string name = immutable ? immutableUri(file) : file.string();
    const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    failedWith = SQLITE_OK;
    const auto fail = [&](int rc) {
        failedWith = rc;
        contents.status = meansBadFile(rc) ? Status::Broken : Status::Unreadable;
        contents.reason = escapeControls(describe(db, rc));
        contents.rows.clear();
        contents.skipped.clear();
    };
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 250);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Identity identity;
        std::string verdict;
        if ((rc = identify(db, identity)) != SQLITE_OK) {
            fail(rc);
        } else if (identity.empty()) {
            // A new, empty database: nothing to read.
        } else if (!identity.ours()) {
            contents.status = Status::Broken;
            contents.reason = identity.notOurs();
        } else if ((rc = quickCheck(db, verdict)) != SQLITE_OK) {
            fail(rc);
        } else if (verdict != "ok") {
            contents.status = Status::Broken;
            contents.reason = "integrity check failed: " + escapeControls(verdict);
        } else if ((rc = readAllRows(db, contents.rows, contents.skipped)) != SQLITE_OK) {
            fail(rc);
            if ((rc & 0xff) == SQLITE_ERROR) {
                contents.status = Status::Broken;
                contents.reason = "wrong schema: " + contents.reason;
            }
        }
    } else {
        fail(rc);
    }
    sqlite3_close_v2(db);
    return contents;
}

// Local date and time now as YYYYMMDD-HHMMSS.
std::string localStampForFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    tzset();
    localtime_r(&now, &local);
#endif
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, n);
}

std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
    std::filesystem::path result = p;
    result += suffix;
    return result;
}

} // namespace

SqliteStore::FileContents SqliteStore::readFile(const std::filesystem::path& file, std::ostream& diagnostics) {
    int failedWith = SQLITE_OK;
    FileContents contents = readOnce(file, false, failedWith);
    const int primary = failedWith & 0xff;
    std::error_code ec;
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || meansNoRoom(failedWith)) &&
        std::filesystem::exists(file, ec) && !logMayHoldFrames(file)) {
        // A folder that cannot be written, or a full disk, gives SQLite no place for the
        // index of the log; with an empty log the file alone is the whole state. (A lock,
        // by contrast, means someone may be writing it: that is not read past.)
        contents = readOnce(file, true, failedWith);
    }
    reportSkipped(file, contents.skipped, diagnostics);
    return contents;
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& folder, std::ostream& diagnostics) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(folder / kFileName, diagnostics));
    store->start();
    return store;
}

SqliteStore::SqliteStore(std::filesystem::path path, std::ostream& diagnostics)
    : MemoryStore(diagnostics), path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
    try {
        flush();
        reportUnsaved();
    } catch (...) {
        // A destructor must not throw; the values are lost only if memory ran out.
    }
    closeDatabase();
}

void SqliteStore::start() {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
        diagnostics() << "wildmane: cannot create the data folder " << path_.parent_path() << " (" << ec.message()
                      << "); progress of this session will not be saved" << std::endl;
        return;
    }

    OpenResult result = openDatabase();
    if (result.status == OpenStatus::Corrupt) {
        if (!moveAside(result.reason)) {
            return;
        }
        result = openDatabase();
    }
    if (result.status == OpenStatus::Newer) {
        playFromFileInMemory("was saved by a newer version of the game (" + result.reason + ")", false);
    } else if (result.status == OpenStatus::Unavailable && std::filesystem::exists(path_, ec)) {
        playFromFileInMemory("cannot be written (" + result.reason + ")", meansNoRoom(result.code));
    } else if (!result.ok()) {
        diagnostics() << "wildmane: cannot open saved progress " << path_ << " (" << result.reason
                      << "); progress of this session will not be saved" << std::endl;
    }
}

// Opening runs its steps in order and stops at the first that fails; the rows reach
// the map only once the whole file has been read and checked.
SqliteStore::OpenResult SqliteStore::openDatabase(Opening opening) {
    closeDatabase();
    const bool reading = opening == Opening::ReadIntoMemory;
    Rows rows;
    std::vector<std::string> skipped;
    bool fresh = false;
    OpenResult result = openFile(opening);
    if (result.ok()) result = checkItIsOurs(fresh);
    // Emptied since it was read: a new file would hold only what changed, not the rest.
    if (result.ok() && fresh && !reading) result = {OpenStatus::Unavailable, "the file was emptied", SQLITE_OK};
    if (result.ok()) result = checkWritable();
    if (result.ok()) result = makeDurable();
    if (result.ok()) result = checkIntegrity();
    if (result.ok() && fresh) result = createSchema();
    if (result.ok() && reading) result = readRows(rows, skipped);
    if (result.ok()) result = prepareStatements();
    if (!result.ok()) {
        closeDatabase();
        return result;
    }
    keepLogOnClose(false);
    if (reading) {
        reportSkipped(path_, skipped, diagnostics());
        restoreRows(rows);
    }
    return result;
}

// Reasons quote the file (its keys, the names in its schema, SQLite's messages about
// them), so they reach the diagnostics with their control characters escaped.
SqliteStore::OpenResult SqliteStore::failure(int rc, std::string reason) {
    return {meansBadFile(rc) ? OpenStatus::Corrupt : OpenStatus::Unavailable, escapeControls(reason), rc};
}

SqliteStore::OpenResult SqliteStore::failure(int rc) const { return failure(rc, describe(db_, rc)); }

SqliteStore::OpenResult SqliteStore::badFile(std::string reason) {
    return {OpenStatus::Corrupt, escapeControls(reason)};
}

// Opened to write again, the file is not made anew if it has gone.
SqliteStore::OpenResult SqliteStore::openFile(Opening opening) {
    const std::string file = path_.string();
    const int flags = SQLITE_OPEN_READWRITE | (opening == Opening::ReadIntoMemory ? SQLITE_OPEN_CREATE : 0);
    if (int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr); rc != SQLITE_OK) {
        return failure(rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);
    // While the file is being checked, closing the connection must leave its log
    // alone (SQLite would otherwise copy it into the file and delete it), so that a
    // file found broken can be moved aside together with its log, and a file that is
    // not ours to write stays as it is. Switched back once the file is accepted.
    keepLogOnClose(true);
    return {};
}

void SqliteStore::keepLogOnClose(bool keep) noexcept {
    int persistWal = keep ? 1 : 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

// An empty database is a new one and gets our schema once it is known to be writable;
// any other must carry our application id and schema version. A newer version is a
// newer game's file: this one leaves it as it is.
SqliteStore::OpenResult SqliteStore::checkItIsOurs(bool& fresh) {
    Identity identity;
    if (int rc = identify(db_, identity); rc != SQLITE_OK) {
        return failure(rc);
    }
    fresh = identity.empty();
    if (fresh) {
        return {};
    }
    if (!identity.ours()) {
        return badFile(identity.notOurs());
    }
    if (identity.version > kSchemaVersion) {
        return {OpenStatus::Newer, "schema version " + std::to_string(identity.version)};
    }
    return {};
}

// SQLite opens a file it may only read for reading alone, without an error.
SqliteStore::OpenResult SqliteStore::checkWritable() {
    if (sqlite3_db_readonly(db_, "main") == 1) {
        return {OpenStatus::Unavailable, "the file is read-only", SQLITE_READONLY};
    }
    return {};
}

// WAL: a commit appends to the log; a crash at any point leaves the old or the new
// state. FULL syncs the log on every commit, so a flush is durable. If the file system
// cannot do WAL, SQLite stays with its rollback journal, which is atomic too.
SqliteStore::OpenResult SqliteStore::makeDurable() {
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (int rc = execute(db_, pragma); rc != SQLITE_OK) {
            return failure(rc);
        }
    }
    return {};
}

SqliteStore::OpenResult SqliteStore::checkIntegrity() {
    std::string verdict;
    if (int rc = quickCheck(db_, verdict); rc != SQLITE_OK) {
        return failure(rc);
    }
    if (verdict != "ok") {
        return badFile("integrity check failed: " + verdict);
    }
    return {};
}

// The table and the marks of ours, in one transaction.
SqliteStore::OpenResult SqliteStore::createSchema() {
    const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                               "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                               "; PRAGMA application_id = " + std::to_string(kApplicationId) + "; COMMIT";
    if (int rc = execute(db_, create.c_str()); rc != SQLITE_OK) {
        return failure(rc, "cannot create the table: " + describe(db_, rc));
    }
    return {};
}

SqliteStore::OpenResult SqliteStore::readRows(Rows& rows, std::vector<std::string>& skipped) {
    const int rc = readAllRows(db_, rows, skipped);
    if ((rc & 0xff) == SQLITE_ERROR) {
        // The file reads fine but lacks our table or columns.
        return badFile("wrong schema: " + describe(db_, rc));
    }
    return rc == SQLITE_OK ? OpenResult{} : failure(rc);
}

// The statements of flush, prepared once for the life of the store.
SqliteStore::OpenResult SqliteStore::prepareStatements() {
    const struct {
        sqlite3_stmt** target;
        const char* sql;
    } statements[] = {
        {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"},      {&rollback_, "ROLLBACK"},
        {&upsert_, kUpsert},          {&deleteAll_, kDeleteAll},
    };
    for (const auto& s : statements) {
        Statement stmt;
        if (int rc = stmt.prepare(db_, s.sql, SQLITE_PREPARE_PERSISTENT); rc != SQLITE_OK) {
            return failure(rc);
        }
        *s.target = stmt.release();
    }
    return {};
}

void SqliteStore::closeDatabase() noexcept {
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool SqliteStore::moveAside(const std::string& reason) {
    closeDatabase();

    namespace fs = std::filesystem;
    const std::string base = ".corrupt-" + localStampForFileName();
    fs::path aside = withSuffix(path_, base);
    std::error_code ec;
    for (int counter = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++counter) {
        aside = withSuffix(path_, base + "-" + std::to_string(counter));
    }

    fs::rename(path_, aside, ec);
    if (ec) {
        diagnostics() << "wildmane: saved progress " << path_ << " cannot be read (" << reason
                      << ") and cannot be moved aside (" << ec.message()
                      << "); progress of this session will not be saved" << std::endl;
        return false;
    }
    // The journal files belong to the broken file: keep the log next to it (under
    // the name SQLite would look for) so that the copy stays complete, and drop the
    // shared-memory index, which SQLite rebuilds.
    for (const char* journal : {"-wal", "-journal"}) {
        const fs::path from = withSuffix(path_, journal);
        if (fs::exists(from, ec)) {
            fs::rename(from, withSuffix(aside, journal), ec);
            if (ec) {
                fs::remove(from, ec);
            }
        }
    }
    fs::remove(withSuffix(path_, "-shm"), ec);

    movedAside_ = aside;
    diagnostics() << "wildmane: saved progress " << path_ << " could not be read (" << reason << "); moved it to "
                  << aside << " and starting with default progress" << std::endl;
    return true;
}

void SqliteStore::restoreRows(Rows& rows) {
    for (auto& [key, value] : rows) {
        restore(std::move(key), std::move(value));
    }
}

void SqliteStore::playFromFileInMemory(const std::string& why, bool untilItCanBeWritten) {
    FileContents contents = readFile(path_, diagnostics());
    if (contents.status == FileContents::Status::Read) {
        restoreRows(contents.rows);
        writeWhenPossible_ = untilItCanBeWritten;
        diagnostics()
            << "wildmane: saved progress " << path_ << " " << why
            << "; leaving it untouched and playing from its values; progress of this session will not be saved"
            << (untilItCanBeWritten ? " until it can be written again" : "") << std::endl;
    } else {
        diagnostics() << "wildmane: saved progress " << path_ << " " << why << " and cannot be read ("
                      << contents.reason
                      << "); leaving it untouched and playing with default progress; progress of this session will "
                         "not be saved"
                      << std::endl;
    }
}

// Tried at every flush while the file could not be opened for writing; only a file
// whose values are in memory, so that what is written adds to them.
bool SqliteStore::writeAgainWhenPossible() {
    if (!writeWhenPossible_ || !openDatabase(Opening::ForWritingAgain).ok()) return false;
    writeWhenPossible_ = false;
    diagnostics() << "wildmane: saved progress " << path_ << " can be written again; saving this session's progress"
                  << std::endl;
    return true;
}

void SqliteStore::flush() {
    if (!hasUnsavedChanges()) {
        return;
    }
    if (db_ == nullptr && !writeAgainWhenPossible()) {
        // Reported once when opening failed; the values stay in memory.
        return;
    }
    std::string error;
    if (writeDirty(error)) {
        if (!lastError_.empty()) {
            diagnostics() << "wildmane: saved progress to " << path_ << " again" << std::endl;
            lastError_.clear();
        }
        markAllClean();
        ++committedFlushes_;
    } else {
        reportFlushError(error);
    }
}

bool SqliteStore::writeDirty(std::string& error) {
    if (!runOnce(begin_, error)) {
        return false;
    }
    bool ok = !clearPending() || runOnce(deleteAll_, error);
    if (ok) {
        ok = upsertDirty(error);
    }
    if (ok) {
        ok = runOnce(commit_, error);
    }
    if (!ok && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
    return ok;
}

bool SqliteStore::upsertDirty(std::string& error) {
    bool ok = true;
    forEachDirty([&](const std::string& key, const StoredValue& value) {
        if (!ok) {
            return;
        }
        // The texts live in the map, untouched until the transaction ends.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        ok = runOnce(upsert_, error);
    });
    sqlite3_clear_bindings(upsert_);
    return ok;
}

bool SqliteStore::runOnce(sqlite3_stmt* statement, std::string& error) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        error = describe(db_, rc);
        return false;
    }
    return true;
}

void SqliteStore::reportFlushError(const std::string& error) {
    const std::string text = error.empty() ? std::string("unknown error") : error;
    if (text != lastError_) {
        diagnostics() << "wildmane: cannot save progress to " << path_ << " (" << escapeControls(text) << "); keeping "
                      << dirtyCount() << (dirtyCount() == 1 ? " unsaved value" : " unsaved values")
                      << " in memory and retrying" << std::endl;
    }
    lastError_ = text;
}

void SqliteStore::maybeFlush(double nowSeconds) {
    if (!hasUnsavedChanges() || (db_ == nullptr && !writeWhenPossible_)) {
        unsavedSince_.reset();
        return;
    }
    if (!unsavedSince_ || nowSeconds < *unsavedSince_) {
        unsavedSince_ = nowSeconds; // first seen dirty (or the clock went back)
    }
    if (nowSeconds - *unsavedSince_ >= flushInterval_) {
        flush();
        // After a failure the changes are still unsaved: retry one interval later.
        unsavedSince_.reset();
        if (hasUnsavedChanges()) {
            unsavedSince_ = nowSeconds;
        }
    }
}

void SqliteStore::reportUnsaved() {
    if (!hasUnsavedChanges()) {
        return;
    }
    std::vector<std::string> lost;
    forEachDirty([&](const std::string& key, const StoredValue& value) {
        lost.push_back(escapeControls(key) + " = " + describeValue(value));
    });
    std::sort(lost.begin(), lost.end());
    if (clearPending()) {
        lost.insert(lost.begin(), "the removal of every earlier value");
    }
    std::string list;
    for (const std::string& item : lost) {
        list += (list.empty() ? "" : ", ") + item;
    }
    diagnostics() << "wildmane: these values could not be saved to " << path_ << " and are lost: " << list << std::endl;
}

} // namespace wm
